/*
 * Forwards the package address and name through the context as INIT, or logs the address when the
 * context has no call; after dispose(), extension() throws before either happens.
 */
#include "client/com/test/ane/tarnwick/platform/FeskoProxy.h"

#include "client/com/test/ane/tarnwick/platform/FunctionEnum.h"
#include "engine/core/Log.h"

namespace com::test::ane::tarnwick::platform {

void FeskoProxy::init(const std::string& apkUrl, const std::string& apkName) {
    auto& ctx = extension();
    if (ctx.call)
        ctx.call(FunctionEnum::INIT, {apkUrl, apkName});
    else
        engine::log::info("package update: " + apkUrl + " (no native extension here)");
}

}  // namespace com::test::ane::tarnwick::platform
