#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/geom/Rectangle.h"
#include "engine/render/Texture.h"

namespace pugi {
class xml_document;
}

namespace engine {

// Named regions of one texture, read from the XML form
// <TextureAtlas imagePath="x.png"><SubTexture name x y width height [frameX frameY frameWidth frameHeight]
// [rotated]/>...</TextureAtlas>. Coordinates in the XML are pixels of the texture; x, y, width and height are
// the region's footprint there, which a rotated region shows turned a quarter (width and height swapped).
class TextureAtlas {
public:
    explicit TextureAtlas(Ptr<Texture> texture);
    // Throws Error naming `what` and the offending sub-texture when the XML is not an atlas or a region is
    // bad.
    static Ptr<TextureAtlas> fromXml(Ptr<Texture> texture, const pugi::xml_document& xml,
                                     const std::string& what = "atlas");
    static Ptr<TextureAtlas> fromXml(Ptr<Texture> texture, std::string_view xmlText,
                                     const std::string& what = "atlas");
    // The imagePath attribute of an atlas document, empty when it has none.
    static std::string imagePathOf(const pugi::xml_document& xml);

    // `region` (the size as shown, see Texture::fromRegion) and `frame` in points of the atlas texture.
    // Replaces a region of the same name.
    void addRegion(const std::string& name, Rectangle region, std::optional<Rectangle> frame = std::nullopt,
                   bool rotated = false);
    void removeRegion(const std::string& name);

    // Null when there is no region of that name.
    Ptr<Texture> getTexture(const std::string& name) const;
    // Every region whose name starts with `prefix`, in name order.
    std::vector<Ptr<Texture>> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    std::size_t size() const { return regions_.size(); }
    const Ptr<Texture>& texture() const { return texture_; }

private:
    Ptr<Texture> texture_;
    std::map<std::string, Ptr<Texture>, std::less<>> regions_;
};

}  // namespace engine
