#include "client/sdk/TestStore.h"

#include <nlohmann/json.hpp>

#include "client/com/korvalis/PlatformSDK/ExtensionContext.h"
#include "client/com/korvalis/PlatformSDK/SdkExtension.h"
#include "client/com/korvalis/PlatformSDK/SdkExtensionEvent.h"
#include "client/com/korvalis/PlatformSDK/SdkFunctionEnum.h"
#include "client/com/korvalis/PlatformSDK/SdkProxy.h"
#include "engine/core/Log.h"

namespace sdk {

using com::korvalis::PlatformSDK::ExtensionContext;
using com::korvalis::PlatformSDK::SdkExtension;
using com::korvalis::PlatformSDK::SdkExtensionEvent;
using com::korvalis::PlatformSDK::SdkFunctionEnum;
using com::korvalis::PlatformSDK::SdkProxy;

namespace {
int orders = 0;
}

std::string TestStore::purchaseData(const std::string& productId, const std::string& orderTag) {
    std::string id = productId;
    // The product table quotes its ids.
    if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
    return nlohmann::json{{"orderId", "TEST." + std::to_string(++orders)},
                          {"productId", id},
                          {"purchaseState", 0},
                          {"developerPayload", orderTag}}
        .dump();
}

void TestStore::install() {
    ExtensionContext::native = [](const std::string& function, const std::vector<std::string>& args) {
        if (function != SdkFunctionEnum::PAY || args.size() < 2) return;
        engine::log::info("test store: purchase of " + args[0]);
        SdkExtension::getSdkProxy()->extension()->status(
            SdkExtensionEvent::PAY_RECEIVED,
            "PaySuccess&" + purchaseData(args[0], args[1]) + "&test-signature");
    };
}

void TestStore::uninstall() {
    ExtensionContext::native = nullptr;
}

}  // namespace sdk
