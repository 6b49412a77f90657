#pragma once
#include "engine/render/RenderSupport.h"

namespace engine {

// Factories and arithmetic for colour-matrix filters.
class ColorMatrices {
public:
    static ColorMatrix identity() { return ColorMatrix::identity(); }
    static ColorMatrix greyscale() { return ColorMatrix::greyscale(); }
    // 0 = grey, 1 = unchanged, above 1 = stronger colours.
    static ColorMatrix saturation(float s);
    // Adds `offset` (-255..255) to red, green and blue.
    static ColorMatrix brightness(float offset);
    // The filter that applies `inner` first and then `outer`.
    static ColorMatrix concat(const ColorMatrix& outer, const ColorMatrix& inner);
};

}  // namespace engine
