/*
 * Creates the shared proxy on first request and keeps it until reset; its context looks up
 * nativeCall at each call, so a hook assigned later still takes effect.
 */
#include "client/com/test/ane/tarnwick/platform/FeskoAne.h"

namespace com::test::ane::tarnwick::platform {

const std::shared_ptr<FeskoProxy>& FeskoAne::testProxy() {
    if (!proxy_) {
        auto ctx = std::make_shared<ExtensionContext>();
        ctx->id = EXT_ID;
        ctx->type = CONTEXT_TYPE;
        ctx->call = [](const std::string& f, const std::vector<std::string>& args) {
            if (nativeCall) nativeCall(f, args);
        };
        proxy_ = std::make_shared<FeskoProxy>(ctx);
    }
    return proxy_;
}

}  // namespace com::test::ane::tarnwick::platform
