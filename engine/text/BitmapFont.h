#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace pugi {
class xml_document;
}

namespace engine {

// A bitmap font from a BMFont descriptor in XML form (<font><info face size/><common lineHeight base/>
// <chars><char id x y width height xoffset yoffset xadvance/>...</chars><kernings><kerning first second
// amount/>...</kernings></font>) and the texture of its one page. Metrics scale with size / native size.
class BitmapFont final : public Font {
public:
    struct Glyph {
        char32_t id = 0;
        Ptr<Texture> texture;  // null for glyphs without pixels (space)
        float xOffset = 0, yOffset = 0, xAdvance = 0;
        float width = 0, height = 0;
    };

    // Throws Error naming `what` when the descriptor is malformed or a glyph lies outside the texture.
    static Ptr<BitmapFont> fromXml(Ptr<Texture> texture, const pugi::xml_document& xml,
                                   const std::string& what = "bitmap font");
    static Ptr<BitmapFont> fromXml(Ptr<Texture> texture, std::string_view xmlText,
                                   const std::string& what = "bitmap font");
    // The file of the first page named by a descriptor, empty when none.
    static std::string pageFileOf(const pugi::xml_document& xml);

    const std::string& name() const override { return face_; }
    void setName(std::string name) { face_ = std::move(name); }
    float nativeSize() const { return size_; }
    float nativeLineHeight() const { return lineHeight_; }
    float baseline() const { return base_; }
    float lineHeight(float size) const override { return lineHeight_ * scaleFor(size); }
    float advance(char32_t codepoint, float size) const override;
    float kerning(char32_t previous, char32_t codepoint, float size) const override;
    bool hasGlyph(char32_t codepoint) const override { return glyphs_.count(codepoint) != 0; }
    Ink ink(char32_t codepoint, float size) const override;
    const Glyph* glyph(char32_t codepoint) const;
    // size <= 0 means the native size.
    float scaleFor(float size) const { return size > 0 && size_ > 0 ? size / size_ : 1; }
    const Ptr<Texture>& texture() const { return texture_; }

private:
    Ptr<Texture> texture_;
    std::string face_;
    float size_ = 0, lineHeight_ = 0, base_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
