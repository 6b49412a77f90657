#include "engine/text/FontRegistry.h"

#include "engine/core/Error.h"
#include "engine/text/TtfFont.h"

namespace engine {

FontRegistry::FontRegistry(std::string defaultRegularPath, std::string defaultBoldPath)
    : defaultRegularPath_(std::move(defaultRegularPath)), defaultBoldPath_(std::move(defaultBoldPath)) {}

void FontRegistry::registerFont(const std::string& name, Ptr<Font> regular, Ptr<Font> bold) {
    if (!regular) throw Error("font registry: font '" + name + "' is null");
    fonts_[name] = {std::move(regular), std::move(bold)};
}

void FontRegistry::registerTtf(const std::string& name, const std::string& path,
                               const std::string& boldPath) {
    auto regular = std::make_shared<TtfFont>(name, path);
    Ptr<Font> bold = boldPath.empty() ? nullptr : std::make_shared<TtfFont>(name, boldPath);
    registerFont(name, regular, bold);
}

void FontRegistry::unregister(const std::string& name) {
    fonts_.erase(name);
}

Ptr<Font> FontRegistry::font(const std::string& name, bool bold) const {
    if (auto it = fonts_.find(name); it != fonts_.end())
        return bold && it->second.bold ? it->second.bold : it->second.regular;
    auto& slot = bold ? defaultBold_ : defaultRegular_;
    if (!slot)
        slot =
            std::make_shared<TtfFont>("DejaVu Sans Condensed", bold ? defaultBoldPath_ : defaultRegularPath_);
    return slot;
}

}  // namespace engine
