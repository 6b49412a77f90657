/*
 * Resolves a name to its registered face, or to a default face opened on first request and then
 * kept. Files are opened through openTtf, which attaches the shared fallback, while fonts given to
 * registerFont are stored as they are. Even const lookups fill these caches, without a lock.
 */
#include "engine/text/FontRegistry.h"

#include <filesystem>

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
    // Both files are opened before anything is registered, so a failure leaves an earlier entry
    // under this name unchanged.
    auto regular = openTtf(name, path);
    Ptr<Font> bold = boldPath.empty() ? nullptr : openTtf(name, boldPath);
    registerFont(name, regular, bold);
}

void FontRegistry::unregister(const std::string& name) {
    fonts_.erase(name);
}

Ptr<Font> FontRegistry::font(const std::string& name, bool bold) const {
    if (auto it = fonts_.find(name); it != fonts_.end())
        return bold && it->second.bold ? it->second.bold : it->second.regular;
    auto& slot = bold ? defaultBold_ : defaultRegular_;
    if (!slot) slot = openTtf("DejaVu Sans Condensed", bold ? defaultBoldPath_ : defaultRegularPath_);
    return slot;
}

void FontRegistry::setFallbackPath(std::string path) {
    if (path == fallbackPath_) return;
    fallbackPath_ = std::move(path);
    // The next openTtf tries the new path; default faces already cached are not reopened.
    fallback_ = nullptr;
    fallbackTried_ = false;
}

Ptr<TtfFont> FontRegistry::openTtf(const std::string& name, const std::string& path) const {
    auto face = std::make_shared<TtfFont>(name, path);
    if (!fallbackTried_) {
        // Set before the attempt, so a missing or unusable file is tried once, not at every open.
        fallbackTried_ = true;
        std::error_code ec;
        if (!fallbackPath_.empty() && std::filesystem::is_regular_file(fallbackPath_, ec)) {
            try {
                fallback_ = std::make_shared<TtfFont>("fallback", fallbackPath_);
            } catch (const Error&) {
                fallback_ = nullptr;
            }
        }
    }
    // A face from the fallback file itself would gain nothing from it.
    if (fallback_ && path != fallbackPath_) face->setFallback(fallback_);
    return face;
}

}  // namespace engine
