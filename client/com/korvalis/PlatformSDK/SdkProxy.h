#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/EventDispatcher.h"

namespace com::korvalis::PlatformSDK {

// The wrapper of the platform extension "com.korvalis.PlatformSDK": calls go out through the runtime's
// extension context, status events come back through onStatus and become SdkExtensionEvents.
class SdkProxy : public engine::EventDispatcher {
public:
    static constexpr const char* EXT_ID = "com.korvalis.PlatformSDK";
    static constexpr const char* CONTEXT_TYPE = "KORVALIS";
    // The runtime's extension context: function name and arguments. This runtime has no native
    // extensions; unset, calls are logged only.
    inline static std::function<void(const std::string& function, const std::vector<std::string>& args)>
        context;
    inline static bool isSupported = true;

    // The one proxy, made on first use.
    static std::shared_ptr<SdkProxy> getSdkProxy();

    void pay(const std::string& productName, const std::string& cpOrderId, const std::string& key);
    void web(const std::string& url);
    void market(const std::string& packageName);
    // A status event of the extension.
    void onStatus(const std::string& code, const std::string& level);
    void dispose();

private:
    void call(const std::string& function, const std::vector<std::string>& args);
    bool disposed_ = false;
};

}  // namespace com::korvalis::PlatformSDK
