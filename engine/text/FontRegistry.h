#pragma once
#include <map>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/text/Font.h"

namespace engine {

// Fonts by name for text fields. A name that is not registered falls back on the default TTF font (DejaVu
// Sans Condensed, narrow enough for the game's fields, or its bold face), opened when first asked for.
class FontRegistry {
public:
    static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    static constexpr const char* kDefaultBold =
        "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

    FontRegistry() = default;
    FontRegistry(std::string defaultRegularPath, std::string defaultBoldPath);

    // `bold` may be null: the regular face then serves bold text too (bitmap fonts have no bold).
    void registerFont(const std::string& name, Ptr<Font> regular, Ptr<Font> bold = nullptr);
    // Opens a TTF file (and its bold file, when given) under the name. Throws Error when a file cannot be
    // opened.
    void registerTtf(const std::string& name, const std::string& path, const std::string& boldPath = "");
    void unregister(const std::string& name);
    bool has(const std::string& name) const { return fonts_.count(name) != 0; }
    // The font for the name, or the default. Throws Error when the default font file cannot be opened.
    Ptr<Font> font(const std::string& name, bool bold = false) const;

private:
    struct Entry {
        Ptr<Font> regular, bold;
    };
    std::map<std::string, Entry> fonts_;
    std::string defaultRegularPath_ = kDefaultRegular, defaultBoldPath_ = kDefaultBold;
    mutable Ptr<Font> defaultRegular_, defaultBold_;
};

}  // namespace engine
