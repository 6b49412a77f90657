#pragma once

namespace com::korvalis::PlatformSDK {

// The functions of the maker's platform extension.
struct SdkFunctionEnum {
    static constexpr const char* PAY = "PAY";
    static constexpr const char* WEB = "WEB";
    static constexpr const char* MARKET = "MARKET";
};

}  // namespace com::korvalis::PlatformSDK
