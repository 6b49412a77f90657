#pragma once
#include <memory>
#include <string>

#include "engine/display/EventDispatcher.h"

namespace com::korvalis::PlatformSDK {

class ExtensionContext;

// Listens to the extension context's status events and turns the end of a purchase into an
// SdkExtensionEvent; other codes are logged.
class SdkEventDispatcher : public engine::EventDispatcher {
public:
    static constexpr const char* NO_CONTEXT = "必须提供ExtensionContext实例！";
    static constexpr const char* CONTEXT_GONE = "ExtensionContext为空！";

    // Throws engine::Error (NO_CONTEXT) without a context.
    explicit SdkEventDispatcher(std::shared_ptr<ExtensionContext> context);
    ~SdkEventDispatcher() override;

    // Throws engine::Error (CONTEXT_GONE) after dispose.
    const std::shared_ptr<ExtensionContext>& extension() const;
    void onStatus(const std::string& code, const std::string& level);
    // Stops listening, disposes the context and forgets it.
    void dispose();

private:
    std::shared_ptr<ExtensionContext> context_;
};

}  // namespace com::korvalis::PlatformSDK
