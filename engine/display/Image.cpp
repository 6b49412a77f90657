/*
 * Draws a texture stretched over the quad's natural size, which stays as it was when the texture
 * is swapped until readjustSize is called. The texture is never null, because both the constructor
 * and setTexture reject that.
 */
#include "engine/display/Image.h"

#include "engine/core/Error.h"
#include "engine/display/Describe.h"

namespace engine {

// The base is built before the body can throw, hence the zero size for null.
Image::Image(Ptr<Texture> texture) : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0) {
    if (!texture) throw Error("image: texture is null");
    texture_ = std::move(texture);
}

void Image::setTexture(Ptr<Texture> texture) {
    if (!texture) throw Error(describe(*this) + ": texture is null");
    texture_ = std::move(texture);
}

void Image::readjustSize() {
    setNaturalSize(texture_->width(), texture_->height());
}

void Image::render(RenderSupport& support, const RenderState& state) {
    const Texture& t = *texture_;
    if (t.width() <= 0 || t.height() <= 0) return;
    // A 100x50 texture at natural size 200x50 gives sx 2, sy 1; a frame at (-10, -5) then puts the
    // region at (20, 5).
    float sx = naturalWidth() / t.width(), sy = naturalHeight() / t.height();
    Rectangle r{0, 0, naturalWidth(), naturalHeight()};
    if (const auto& f = t.frame()) {
        // The stored region sits at (-frame.x, -frame.y) inside the logical frame.
        r = {-f->x * sx, -f->y * sy, t.regionWidth() * sx, t.regionHeight() * sy};
    }
    support.drawQuad(texture_.get(), corners(r, state), state.blend, state.filterPtr(), smoothing_);
}

}  // namespace engine
