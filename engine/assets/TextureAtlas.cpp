/*
 * Turns an XML list of named rectangles into region textures that share one parent texture, and
 * answers lookups by name or prefix. XML text is parsed first and then handed to the overload for
 * parsed documents, which checks each entry, converts it from pixels to points and stores it
 * through addRegion. The regions live in one ordered map, so the names sharing a prefix sit next
 * to each other.
 */
#include "engine/assets/TextureAtlas.h"

#include <cmath>
#include <pugixml.hpp>

#include "engine/core/Error.h"

namespace engine {

TextureAtlas::TextureAtlas(Ptr<Texture> texture) : texture_(std::move(texture)) {
    if (!texture_) throw Error("texture atlas: no texture");
}

Ptr<TextureAtlas> TextureAtlas::fromXml(Ptr<Texture> texture, std::string_view xmlText,
                                        const std::string& what) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!result)
        throw Error(what + ": XML error at offset " + std::to_string(result.offset) + ": " +
                    result.description());
    return fromXml(std::move(texture), doc, what);
}

std::string TextureAtlas::imagePathOf(const pugi::xml_document& xml) {
    // pugixml returns empty handles for missing nodes and attributes, so this chain needs no
    // checks of its own.
    return xml.child("TextureAtlas").attribute("imagePath").as_string();
}

Ptr<TextureAtlas> TextureAtlas::fromXml(Ptr<Texture> texture, const pugi::xml_document& xml,
                                        const std::string& what) {
    auto root = xml.child("TextureAtlas");
    if (!root) throw Error(what + ": no TextureAtlas element");
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    const float scale = atlas->texture_->scale();
    const float texW = atlas->texture_->width(), texH = atlas->texture_->height();
    for (auto sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        if (name.empty()) throw Error(what + ": SubTexture without a name");
        // Dividing by the texture's scale turns pixels into points: at scale 2, x="64" becomes 32.
        // A missing attribute reads as 0, so an entry without frameWidth or frameHeight simply
        // gets no frame.
        auto num = [&](const char* attr) {
            const float v = sub.attribute(attr).as_float() / scale;
            if (!std::isfinite(v)) throw Error(what + ": sub-texture '" + name + "': bad " + attr);
            return v;
        };
        const Rectangle region{num("x"), num("y"), num("width"), num("height")};
        const bool rotated = sub.attribute("rotated").as_bool();
        // The XML gives the footprint in the texture; a rotated region shows it turned, height x width.
        constexpr float kSlack = 0.01f;
        // Checked on the footprint, before a rotated region is swapped. The slack absorbs rounding
        // from the division by scale: on a 512 point wide texture a right edge of 512.005 passes
        // and 512.02 throws.
        if (region.width < 0 || region.height < 0 || region.x < 0 || region.y < 0 ||
            region.right() > texW + kSlack || region.bottom() > texH + kSlack)
            throw Error(what + ": sub-texture '" + name + "' lies outside the texture");
        // A rotated footprint of 30 x 50 is passed on as 50 x 30 with the same corner.
        const Rectangle shown = rotated ? Rectangle{region.x, region.y, region.height, region.width} : region;
        std::optional<Rectangle> frame;
        const float fw = num("frameWidth"), fh = num("frameHeight");
        if (fw > 0 && fh > 0) frame = Rectangle{num("frameX"), num("frameY"), fw, fh};
        atlas->addRegion(name, shown, frame, rotated);
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, Rectangle region, std::optional<Rectangle> frame,
                             bool rotated) {
    auto texture = Texture::fromRegion(texture_, region, frame, rotated);
    texture->setName(name);
    // Callers who already hold a replaced texture keep it alive through their own pointer.
    regions_[name] = std::move(texture);
}

void TextureAtlas::removeRegion(const std::string& name) {
    auto it = regions_.find(name);
    if (it != regions_.end()) regions_.erase(it);
}

Ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<Ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Ptr<Texture>> out;
    // lower_bound finds the first name not below the prefix, and the walk ends at the first name
    // without it. With "jump", "run1", "run2" and "walk", the prefix "run" gives run1 and run2; an
    // empty prefix gives everything.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace engine
