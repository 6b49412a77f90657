/*
 * Builds colour adjustments as matrices of four rows (red, green, blue, alpha) by five columns,
 * the fifth being an offset on the 0..255 scale. colorMatrixFilter turns percentages and degrees
 * into fractions, adjusted() combines the four steps into one matrix, and that matrix becomes the
 * object's filter.
 */
#include "client/com/utils/FilterUtils.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/display/ColorMatrices.h"

namespace com::utils {

namespace {

// The three weights sum to 1, which lets the saturation and hue matrices leave greys unchanged.
constexpr double LUMA_R = 0.299;
constexpr double LUMA_G = 0.587;
constexpr double LUMA_B = 0.114;

engine::ColorMatrix matrix(const std::array<double, 20>& v) {
    engine::ColorMatrix m;
    for (std::size_t i = 0; i < 20; ++i) m.m[i] = static_cast<float>(v[i]);
    return m;
}

// Scales each channel about the middle value 128: c = 0.5 gives factor 1.5 and offset -64, so 128
// stays 128 and 200 becomes 236.
engine::ColorMatrix contrastMatrix(double c) {
    const double s = c + 1;
    const double o = 128 * (1 - s);
    return matrix({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
}

// Mixes each channel with the pixel's luminance: sat = -1 leaves pure grey, 0 gives the identity.
engine::ColorMatrix saturationMatrix(double sat) {
    const double s = sat + 1;
    const double i = 1 - s;
    const double r = i * LUMA_R, g = i * LUMA_G, b = i * LUMA_B;
    return matrix({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

// Rotation of the hue around the grey axis, keeping luminance.
engine::ColorMatrix hueMatrix(double fraction) {
    // A fraction of 1 is half a turn, matching the division by 180 in colorMatrixFilter.
    const double a = fraction * std::numbers::pi;
    const double c = std::cos(a), s = std::sin(a);
    return matrix({LUMA_R + c * (1 - LUMA_R) + s * -LUMA_R,
                   LUMA_G + c * -LUMA_G + s * -LUMA_G,
                   LUMA_B + c * -LUMA_B + s * (1 - LUMA_B),
                   0,
                   0,
                   LUMA_R + c * -LUMA_R + s * 0.143,
                   LUMA_G + c * (1 - LUMA_G) + s * 0.140,
                   LUMA_B + c * -LUMA_B + s * -0.283,
                   0,
                   0,
                   LUMA_R + c * -LUMA_R + s * -(1 - LUMA_R),
                   LUMA_G + c * -LUMA_G + s * LUMA_G,
                   LUMA_B + c * (1 - LUMA_B) + s * LUMA_B,
                   0,
                   0,
                   0,
                   0,
                   0,
                   1,
                   0});
}

}  // namespace

engine::ColorMatrix FilterUtils::adjusted(double brightness, double contrast, double saturation, double hue) {
    using engine::ColorMatrices;
    engine::ColorMatrix m = ColorMatrices::brightness(static_cast<float>(brightness * 255));
    // Matrix products do not commute, so the new step goes first and the accumulated matrix second
    // in each call.
    m = ColorMatrices::concat(contrastMatrix(contrast), m);
    m = ColorMatrices::concat(saturationMatrix(saturation), m);
    return ColorMatrices::concat(hueMatrix(hue), m);
}

engine::ColorMatrix FilterUtils::colorMatrixFilter(engine::DisplayObject& displayObject, double brightness,
                                                   double contrast, double saturation, double hue,
                                                   double threshold) {
    auto m = adjusted(brightness / 100, contrast / 100, saturation / 100, hue / 180);
    displayObject.setFilter(m);
    displayObject.setAlpha(static_cast<float>(threshold));
    return m;
}

}  // namespace com::utils
