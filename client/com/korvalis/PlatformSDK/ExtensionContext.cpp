/*
 * Carries calls out to a native handler by function name and hands status events back to one
 * listener. The handler is static and so shared by every context, while the listener belongs to a
 * single context.
 */
#include "client/com/korvalis/PlatformSDK/ExtensionContext.h"

#include "engine/core/Log.h"

namespace com::korvalis::PlatformSDK {

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& id,
                                                                           const std::string& type) {
    return std::make_shared<ExtensionContext>(id, type);
}

void ExtensionContext::call(const std::string& function, const std::vector<std::string>& args) const {
    if (native)
        native(function, args);
    else
        engine::log::info("platform extension " + id_ + ": " + function + " (no native extension here)");
}

void ExtensionContext::status(const std::string& code, const std::string& level) const {
    // With no listener set, or after dispose, the status is dropped silently.
    if (status_) status_(code, level);
}

}  // namespace com::korvalis::PlatformSDK
