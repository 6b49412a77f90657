#include "client/com/korvalis/PlatformSDK/SdkProxy.h"

#include "client/com/korvalis/PlatformSDK/SdkExtensionEvent.h"
#include "client/com/korvalis/PlatformSDK/SdkFunctionEnum.h"
#include "client/com/singleton/Singleton.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace com::korvalis::PlatformSDK {

std::shared_ptr<SdkProxy> SdkProxy::getSdkProxy() {
    return com::singleton::Singleton::getInstance<SdkProxy>();
}

void SdkProxy::call(const std::string& function, const std::vector<std::string>& args) {
    if (disposed_) throw engine::Error("SdkProxy: the extension context is gone");
    if (context)
        context(function, args);
    else
        engine::log::info(std::string("platform extension: ") + function + " (no native extension here)");
}

void SdkProxy::pay(const std::string& productName, const std::string& cpOrderId, const std::string& key) {
    call(SdkFunctionEnum::PAY, {productName, cpOrderId, key});
}

void SdkProxy::web(const std::string& url) {
    call(SdkFunctionEnum::WEB, {url});
}

void SdkProxy::market(const std::string& packageName) {
    call(SdkFunctionEnum::MARKET, {packageName});
}

void SdkProxy::onStatus(const std::string& code, const std::string& level) {
    if (code != SdkExtensionEvent::PAY_RECEIVED) {
        engine::log::debug("platform extension status: " + code);
        return;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = level.find('&', start);
        parts.push_back(level.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    SdkExtensionEvent e(SdkExtensionEvent::PAY_RECEIVED);
    if (parts.size() == 3 && parts[0] == "PaySuccess") {
        e.payFlag = true;
        e.data = parts[1];
        e.sign = parts[2];
    }
    dispatchEvent(e);
}

void SdkProxy::dispose() {
    disposed_ = true;
    removeEventListeners();
}

}  // namespace com::korvalis::PlatformSDK
