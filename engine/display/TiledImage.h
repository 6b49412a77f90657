#pragma once
#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture repeated from the top-left corner over an area of its own size (setWidth/setHeight resize,
// as for Scale9Image); the last row and column show partial tiles. `tileScale` scales each tile.
class TiledImage : public DisplayObject {
public:
    // Throws for a null texture.
    explicit TiledImage(Ptr<Texture> texture, float tileScale = 1);

    const Ptr<Texture>& texture() const { return texture_; }
    void setTexture(Ptr<Texture> texture);
    float tileScale() const { return tileScale_; }
    void setTileScale(float s) { tileScale_ = s; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    void setWidth(float value) override;
    void setHeight(float value) override;
    void setSize(float w, float h);
    float naturalWidth() const { return w_; }
    float naturalHeight() const { return h_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, const RenderState& state) override;

private:
    Ptr<Texture> texture_;
    float tileScale_;
    Color color_;
    float w_, h_;
};

}  // namespace engine
