/*
 * Covers the image's area with copies of the texture, row by row from the top left, one quad per
 * tile.
 */
#include "engine/display/TiledImage.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/display/QuadVertices.h"

namespace engine {

TiledImage::TiledImage(Ptr<Texture> texture, float tileScale)
    : SizedImage(texture, texture ? texture->width() * tileScale : 0,
                 texture ? texture->height() * tileScale : 0, "tiled image"),
      tileScale_(tileScale) {}

void TiledImage::render(RenderSupport& support, const RenderState& state) {
    const float tw = texture_->width() * tileScale_, th = texture_->height() * tileScale_;
    // A tile of zero size would never advance the loops below.
    if (tw <= 0 || th <= 0 || w_ <= 0 || h_ <= 0) return;
    std::array<Color, 4> colors;
    colors.fill(color_);
    for (float y = 0; y < h_; y += th) {
        float h = std::fmin(th, h_ - y);
        for (float x = 0; x < w_; x += tw) {
            // The last tile is cropped, not squeezed: 32-wide tiles over 80 give 32, 32 and 16,
            // the last sampling half the texture.
            float w = std::fmin(tw, w_ - x);
            support.drawQuad(
                texture_.get(),
                makeQuadVertices(state.matrix, {x, y, w, h}, {0, 0, w / tw, h / th}, colors, state.alpha),
                state.blend, state.filterPtr());
        }
    }
}

}  // namespace engine
