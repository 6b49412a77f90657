/*
 * Draws a texture as a three by three grid of quads: the corner cells keep their size while the
 * middle row and column take up what is left. Each axis is first split on its own into source and
 * destination extents, and render then pairs columns with rows to form the cells. Matrices without
 * rotation, skew or mirroring go through a loop that rounds the cell edges in stage space; all
 * others go through a loop that transforms each local cell as it stands.
 */
#include "engine/display/Scale9Image.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/display/QuadVertices.h"

namespace engine {
namespace {

// Source and destination extents of the three cells along one axis.
struct Axis {
    float src[3];
    float dst[3];
};

// With total 30, start 10 and middle 10, a target of 50 gives destinations 10, 30, 10. A target of
// 10 is less than the borders' 20, so f is 0.5 and the result is 5, 0, 5.
Axis splitAxis(float total, float start, float middle, float target) {
    Axis a{};
    a.src[0] = std::fmax(0.0f, start);
    a.src[1] = std::fmax(0.0f, middle);
    // A middle cell reaching past the end of the texture leaves a last extent of zero, not a
    // negative one.
    a.src[2] = std::fmax(0.0f, total - start - middle);
    float fixed = a.src[0] + a.src[2];
    if (target >= fixed) {
        a.dst[0] = a.src[0];
        a.dst[1] = target - fixed;
        a.dst[2] = a.src[2];
    } else {
        // Without borders a negative target still gets here, so the test keeps the division off
        // zero.
        float f = fixed > 0 ? target / fixed : 0;
        a.dst[0] = a.src[0] * f;
        a.dst[1] = 0;
        a.dst[2] = a.src[2] * f;
    }
    return a;
}

}  // namespace

// The base constructor rejects a null texture, but its arguments are evaluated first, hence the
// null tests here.
Scale9Image::Scale9Image(Ptr<Texture> texture, Rectangle grid)
    : SizedImage(texture, texture ? texture->width() : 0, texture ? texture->height() : 0, "scale9 image"),
      grid_(grid) {}

void Scale9Image::render(RenderSupport& support, const RenderState& state) {
    const float tw = texture_->width(), th = texture_->height();
    if (tw <= 0 || th <= 0) return;
    Axis cols = splitAxis(tw, grid_.x, grid_.width, w_);
    Axis rows = splitAxis(th, grid_.y, grid_.height, h_);
    std::array<Color, 4> colors;
    colors.fill(color_);
    // Upright and unmirrored, the cells' edges go to whole stage units, shared by the cells either side:
    // the renderer cuts each copy to whole pixels, and two cells cut apart would leave a see-through seam.
    const Matrix& m = state.matrix;
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        float xs[4] = {0}, ys[4] = {0};
        // Running sums turn three extents into four edges: 10, 30, 10 becomes 0, 10, 40, 50.
        for (int i = 0; i < 3; ++i) xs[i + 1] = xs[i] + cols.dst[i], ys[i + 1] = ys[i] + rows.dst[i];
        for (int i = 0; i < 4; ++i)
            xs[i] = std::round(m.a * xs[i] + m.tx), ys[i] = std::round(m.d * ys[i] + m.ty);
        float sy = 0;
        for (int r = 0; r < 3; ++r) {
            float sx = 0;
            for (int c = 0; c < 3; ++c) {
                // Rounding can collapse a thin cell to nothing; such a cell is skipped.
                if (xs[c + 1] > xs[c] && ys[r + 1] > ys[r] && cols.src[c] > 0 && rows.src[r] > 0) {
                    Rectangle stage{xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]};
                    Rectangle uv{sx / tw, sy / th, cols.src[c] / tw, rows.src[r] / th};
                    support.drawQuad(texture_.get(),
                                     makeQuadVertices(Matrix::identity(), stage, uv, colors, state.alpha),
                                     state.blend, state.filterPtr());
                }
                // Advances for skipped cells too, otherwise the following cells would sample the
                // wrong part of the texture.
                sx += cols.src[c];
            }
            sy += rows.src[r];
        }
        return;
    }
    float sy = 0, dy = 0;
    for (int r = 0; r < 3; ++r) {
        float sx = 0, dx = 0;
        for (int c = 0; c < 3; ++c) {
            if (cols.dst[c] > 0 && rows.dst[r] > 0 && cols.src[c] > 0 && rows.src[r] > 0) {
                Rectangle local{dx, dy, cols.dst[c], rows.dst[r]};
                Rectangle uv{sx / tw, sy / th, cols.src[c] / tw, rows.src[r] / th};
                support.drawQuad(texture_.get(),
                                 makeQuadVertices(state.matrix, local, uv, colors, state.alpha), state.blend,
                                 state.filterPtr());
            }
            sx += cols.src[c];
            dx += cols.dst[c];
        }
        sy += rows.src[r];
        dy += rows.dst[r];
    }
}

}  // namespace engine
