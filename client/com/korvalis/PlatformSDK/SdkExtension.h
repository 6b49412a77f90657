#pragma once
#include <memory>

namespace com::korvalis::PlatformSDK {

class SdkProxy;

// The maker's platform extension "com.korvalis.PlatformSDK": its one proxy over a context of its own.
class SdkExtension {
public:
    static constexpr const char* EXT_ID = "com.korvalis.PlatformSDK";
    static constexpr const char* CONTEXT_TYPE = "KORVALIS";
    static constexpr bool isSupported = true;

    SdkExtension() = delete;
    // Made on first use over a new extension context.
    static std::shared_ptr<SdkProxy> getSdkProxy();
    // Disposes the proxy; the next getSdkProxy makes a new one.
    static void reset();

private:
    inline static std::shared_ptr<SdkProxy> proxy_;
};

}  // namespace com::korvalis::PlatformSDK
