/*
 * Holds the single shared SdkProxy, building it together with its context on first request and
 * dropping both on reset.
 */
#include "client/com/korvalis/PlatformSDK/SdkExtension.h"

#include "client/com/korvalis/PlatformSDK/ExtensionContext.h"
#include "client/com/korvalis/PlatformSDK/SdkProxy.h"

namespace com::korvalis::PlatformSDK {

std::shared_ptr<SdkProxy> SdkExtension::getSdkProxy() {
    if (!proxy_)
        proxy_ = std::make_shared<SdkProxy>(ExtensionContext::createExtensionContext(EXT_ID, CONTEXT_TYPE));
    return proxy_;
}

void SdkExtension::reset() {
    // Callers may still hold the old proxy, so it is disposed explicitly; their later calls
    // through it then throw.
    if (proxy_) proxy_->dispose();
    proxy_.reset();
}

}  // namespace com::korvalis::PlatformSDK
