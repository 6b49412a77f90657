#pragma once

namespace com::test::ane::tarnwick::platform {

// The function of the package-update extension.
struct FunctionEnum {
    static constexpr const char* INIT = "INIT";
};

}  // namespace com::test::ane::tarnwick::platform
