#include "engine/render/SurfaceFill.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// x / 255 rounded down, exact for x <= 255 * 255.
inline unsigned div255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace

bool blendFillArgb8888(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (rect.w <= 0 || rect.h <= 0) return true;
    const unsigned a = colour.a, inva = 255 - a;
    // The colour premultiplied, in the surface's byte order (B, G, R, A in memory on little endian).
    const std::uint32_t premultiplied =
        div255(colour.r * a) << 16 | div255(colour.g * a) << 8 | div255(colour.b * a) | a << 24;
    // Sixteen pixels of it, so that the inner loop reads its addends in a row.
    constexpr int kRun = 16;
    std::uint8_t pattern[kRun * 4];
    for (int i = 0; i < kRun; ++i) std::memcpy(pattern + i * 4, &premultiplied, 4);
    const int bytes = rect.w * 4;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch + static_cast<std::ptrdiff_t>(rect.x) * 4;
        int i = 0;
        for (; i + kRun * 4 <= bytes; i += kRun * 4) {
            std::uint8_t* p = row + i;
            for (int k = 0; k < kRun * 4; ++k)
                p[k] = static_cast<std::uint8_t>(div255(inva * p[k]) + pattern[k]);
        }
        for (; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(div255(inva * row[i]) + pattern[i % 4]);
    }
    return true;
}

}  // namespace engine
