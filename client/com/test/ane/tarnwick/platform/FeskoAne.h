#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/com/test/ane/tarnwick/platform/FeskoProxy.h"

namespace com::test::ane::tarnwick::platform {

// Access to the package-update extension.
class FeskoAne {
public:
    static constexpr const char* EXT_ID = "com.fesko.test.ane.platform.FeskoAne";
    static constexpr const char* CONTEXT_TYPE = "FESKOPROXY";
    // The runtime's extension call; this runtime has none, so unset calls are logged only.
    inline static std::function<void(const std::string&, const std::vector<std::string>&)> nativeCall;

    // The one proxy, made on first use.
    static const std::shared_ptr<FeskoProxy>& testProxy();
    static bool isSupported() { return true; }
    // Forgets the proxy (tests).
    static void reset() { proxy_.reset(); }

private:
    inline static std::shared_ptr<FeskoProxy> proxy_;
};

}  // namespace com::test::ane::tarnwick::platform
