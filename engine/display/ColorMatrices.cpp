/*
 * Builds 4 x 5 colour matrices, stored row by row: four channel factors and then an offset per
 * output channel.
 */
#include "engine/display/ColorMatrices.h"

namespace engine {

ColorMatrix ColorMatrices::saturation(float s) {
    const float lr = 0.3086f, lg = 0.6094f, lb = 0.0820f;
    // The weights add up to 1, so greys keep their value; at s = 0.5 the red row is 0.6543,
    // 0.3047, 0.041.
    const float r = (1 - s) * lr, g = (1 - s) * lg, b = (1 - s) * lb;
    return {{r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0}};
}

ColorMatrix ColorMatrices::brightness(float offset) {
    ColorMatrix m;
    m.m[4] = m.m[9] = m.m[14] = offset;
    return m;
}

ColorMatrix ColorMatrices::concat(const ColorMatrix& outer, const ColorMatrix& inner) {
    ColorMatrix out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Only the offset column takes outer's own offset: an inner offset of 10 under a
            // factor of 0.5 and an offset of 5 gives 10.
            float v = col == 4 ? outer.m[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) v += outer.m[row * 5 + k] * inner.m[k * 5 + col];
            out.m[row * 5 + col] = v;
        }
    }
    return out;
}

}  // namespace engine
