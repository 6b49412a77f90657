#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/display/EventDispatcher.h"

namespace com::test::ane::tarnwick::platform {

// The extension context seen from the app: calls out, status events in.
struct ExtensionContext {
    std::string id;
    std::string type;
    std::function<void(const std::string& function, const std::vector<std::string>& args)> call;
};

// Turns the package-update extension's statuses into UpdateExtensionEvents.
class ToolBase : public engine::EventDispatcher {
public:
    // Throws engine::Error when no context is given.
    explicit ToolBase(std::shared_ptr<ExtensionContext> context);
    // Throws engine::Error once the context is gone.
    ExtensionContext& extension() const;
    // One status of the extension.
    void onStatus(const std::string& code, const std::string& level);
    void dispose();

private:
    std::shared_ptr<ExtensionContext> context_;
};

}  // namespace com::test::ane::tarnwick::platform
