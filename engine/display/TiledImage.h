#pragma once
#include "engine/display/SizedImage.h"

namespace engine {

// A texture repeated from the top-left corner over an area of its own size (setWidth/setHeight resize,
// as for Scale9Image); the last row and column show partial tiles. `tileScale` scales each tile.
class TiledImage : public SizedImage {
public:
    // Throws for a null texture.
    explicit TiledImage(Ptr<Texture> texture, float tileScale = 1);

    float tileScale() const { return tileScale_; }
    void setTileScale(float s) { tileScale_ = s; }

    void render(RenderSupport& support, const RenderState& state) override;

private:
    float tileScale_;
};

}  // namespace engine
