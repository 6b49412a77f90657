/*
 * Turns a font descriptor into glyph and kerning maps once, then answers metric queries from them,
 * scaled from the native size. Both fromXml overloads end in the one that takes a parsed document,
 * which validates the characters and cuts their texture regions. Lookups of unknown code points or
 * pairs return zero, an empty box or null instead of throwing.
 */
#include "engine/text/BitmapFont.h"

#include <cmath>
#include <pugixml.hpp>

#include "engine/core/Error.h"

namespace engine {

Ptr<BitmapFont> BitmapFont::fromXml(Ptr<Texture> texture, std::string_view xmlText, const std::string& what) {
    pugi::xml_document doc;
    // The parser copies the buffer, so xmlText need not be null-terminated or outlive the call.
    auto result = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!result)
        throw Error(what + ": XML error at offset " + std::to_string(result.offset) + ": " +
                    result.description());
    return fromXml(std::move(texture), doc, what);
}

// A missing node yields an empty handle, so the chain needs no checks and ends in an empty string.
std::string BitmapFont::pageFileOf(const pugi::xml_document& xml) {
    return xml.child("font").child("pages").child("page").attribute("file").as_string();
}

Ptr<BitmapFont> BitmapFont::fromXml(Ptr<Texture> texture, const pugi::xml_document& xml,
                                    const std::string& what) {
    if (!texture) throw Error(what + ": no texture");
    auto root = xml.child("font");
    if (!root) throw Error(what + ": no font element");
    auto font = std::make_shared<BitmapFont>();
    font->texture_ = texture;
    font->face_ = root.child("info").attribute("face").as_string();
    // A missing size reads as 0, and scaleFor then returns 1 for any requested size.
    font->size_ = std::abs(root.child("info").attribute("size").as_float());  // negative in some exporters
    font->lineHeight_ = root.child("common").attribute("lineHeight").as_float();
    font->base_ = root.child("common").attribute("base").as_float();
    if (!std::isfinite(font->size_) || !std::isfinite(font->lineHeight_) || font->lineHeight_ < 0)
        throw Error(what + ": bad info size or lineHeight");
    const float scale = texture->scale();
    const float texW = texture->width(), texH = texture->height();
    for (auto c : root.child("chars").children("char")) {
        const auto id = c.attribute("id").as_uint();
        // Only texture coordinates are divided by the texture's scale. At scale 2, an x of 64
        // becomes 32, while an xadvance of 20 stays 20.
        auto num = [&](const char* attr, bool pixels) {
            float v = c.attribute(attr).as_float();
            if (pixels) v /= scale;
            if (!std::isfinite(v)) throw Error(what + ": char " + std::to_string(id) + ": bad " + attr);
            return v;
        };
        if (c.attribute("page").as_int() != 0)
            throw Error(what + ": char " + std::to_string(id) + ": only one page is supported");
        Glyph g;
        g.id = static_cast<char32_t>(id);
        const Rectangle region{num("x", true), num("y", true), num("width", true), num("height", true)};
        // The small tolerance lets a glyph touching the edge pass despite rounding in the
        // division.
        if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
            region.right() > texW + 0.01f || region.bottom() > texH + 0.01f)
            throw Error(what + ": char " + std::to_string(id) + " lies outside the texture");
        g.width = region.width;
        g.height = region.height;
        g.xOffset = num("xoffset", false);
        g.yOffset = num("yoffset", false);
        g.xAdvance = num("xadvance", false);
        // A glyph without area keeps a null texture: ink is then empty, but its advance still
        // moves the pen.
        if (region.width > 0 && region.height > 0) g.texture = Texture::fromRegion(texture, region);
        // A repeated id replaces the earlier glyph.
        font->glyphs_[g.id] = std::move(g);
    }
    for (auto k : root.child("kernings").children("kerning")) {
        const float amount = k.attribute("amount").as_float();
        // A bad kerning amount drops just that pair, whereas a bad character value rejects the
        // font.
        if (!std::isfinite(amount)) continue;
        font->kernings_[{static_cast<char32_t>(k.attribute("first").as_uint()),
                         static_cast<char32_t>(k.attribute("second").as_uint())}] = amount;
    }
    return font;
}

float BitmapFont::advance(char32_t codepoint, float size) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? 0 : it->second.xAdvance * scaleFor(size);
}

// With native size 32 and size 16 the factor is 0.5, so xOffset 2 and width 20 give left 1 and
// right 11.
Font::Ink BitmapFont::ink(char32_t codepoint, float size) const {
    auto it = glyphs_.find(codepoint);
    if (it == glyphs_.end() || !it->second.texture) return {};
    const auto& g = it->second;
    const float s = scaleFor(size);
    return {g.xOffset * s, (g.xOffset + g.width) * s, g.yOffset * s, (g.yOffset + g.height) * s};
}

// The pair is ordered: "AV" and "VA" are separate entries.
float BitmapFont::kerning(char32_t previous, char32_t codepoint, float size) const {
    auto it = kernings_.find({previous, codepoint});
    return it == kernings_.end() ? 0 : it->second * scaleFor(size);
}

// The pointer leads into the font's own map, so it must not outlive the font.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace engine
