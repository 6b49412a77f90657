#pragma once
#include <map>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/text/Font.h"
#include "engine/text/TextAtlas.h"

namespace engine {

class TtfFont;

// Fonts by name for text fields. A name that is not registered falls back on the default TTF font (DejaVu
// Sans Condensed, narrow enough for the game's fields, or its bold face), opened when first asked for.
// Every TTF face of the registry draws the code points it lacks (Chinese, Japanese, Korean) from one
// fallback face, WenQuanYi Zen Hei, when its file is there.
class FontRegistry {
public:
    static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    static constexpr const char* kDefaultBold =
        "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    static constexpr const char* kDefaultFallback = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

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
    // The fallback face's file for the TTF faces opened from now on; empty for none. A missing or
    // unreadable file means no fallback (the glyphs then draw as the main face's boxes).
    void setFallbackPath(std::string path);
    // The pages the TTF text fields of this registry render their texts onto.
    TextAtlas& textAtlas() const { return textAtlas_; }

private:
    struct Entry {
        Ptr<Font> regular, bold;
    };
    std::map<std::string, Entry> fonts_;
    std::string defaultRegularPath_ = kDefaultRegular, defaultBoldPath_ = kDefaultBold;
    std::string fallbackPath_ = kDefaultFallback;
    mutable Ptr<Font> defaultRegular_, defaultBold_;
    mutable Ptr<TtfFont> fallback_;
    mutable bool fallbackTried_ = false;
    mutable TextAtlas textAtlas_;
    // Opens a TTF face with the fallback attached.
    Ptr<TtfFont> openTtf(const std::string& name, const std::string& path) const;
};

}  // namespace engine
