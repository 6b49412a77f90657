/*
 * Forwards each operation to the extension context as a function name with positional string
 * arguments, whose order is part of the contract. Nothing is returned: the outcome of pay arrives
 * later as an event from the base class. All three throw once the proxy is disposed.
 */
#include "client/com/korvalis/PlatformSDK/SdkProxy.h"

#include "client/com/korvalis/PlatformSDK/ExtensionContext.h"
#include "client/com/korvalis/PlatformSDK/SdkFunctionEnum.h"

namespace com::korvalis::PlatformSDK {

void SdkProxy::pay(const std::string& productName, const std::string& cpOrderId, const std::string& key) {
    extension()->call(SdkFunctionEnum::PAY, {productName, cpOrderId, key});
}

void SdkProxy::web(const std::string& url) {
    extension()->call(SdkFunctionEnum::WEB, {url});
}

void SdkProxy::market(const std::string& packageName) {
    extension()->call(SdkFunctionEnum::MARKET, {packageName});
}

}  // namespace com::korvalis::PlatformSDK
