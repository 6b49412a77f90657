#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Ptr.h"
#include "engine/geom/Rectangle.h"
#include "engine/render/Texture.h"

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color fromRGB(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<std::uint8_t>((rgb >> 16) & 0xff), static_cast<std::uint8_t>((rgb >> 8) & 0xff),
                static_cast<std::uint8_t>(rgb & 0xff), static_cast<std::uint8_t>(alpha * 255 + 0.5f)};
    }
    bool operator==(const Color&) const = default;
};

// One corner of a quad, in stage coordinates; (u, v) in [0,1] over the texture's own region.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color color;
};

enum class BlendMode { Normal, Add, Multiply, Screen, None };

// How a texture is sampled when drawn larger or smaller than its pixels: the nearest texel or a blend of
// the four around the point.
enum class Smoothing { None, Bilinear };

// A 4x5 colour matrix as in the usual colour-matrix filter: rows R, G, B, A; the fifth column is an
// offset in 0..255.
struct ColorMatrix {
    std::array<float, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    static ColorMatrix identity() { return {}; }
    static ColorMatrix greyscale() {
        return {{0.3086f, 0.6094f, 0.0820f, 0, 0, 0.3086f, 0.6094f, 0.0820f, 0, 0,
                 0.3086f, 0.6094f, 0.0820f, 0, 0, 0,       0,       0,       1, 0}};
    }
    bool operator==(const ColorMatrix&) const = default;
};

// What the display list draws through. Corners are given as top-left, top-right, bottom-left, bottom-right.
class RenderSupport {
public:
    virtual ~RenderSupport() = default;
    // `texture` null draws the vertex colours only. `filter` null draws unfiltered.
    virtual void drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, BlendMode blend,
                          const ColorMatrix* filter) = 0;
    // The same with the texture's sampling; a support that samples one way only ignores it.
    virtual void drawQuad(const Texture* texture, const std::array<Vertex, 4>& corners, BlendMode blend,
                          const ColorMatrix* filter, Smoothing) {
        drawQuad(texture, corners, blend, filter);
    }
    // Clip rectangles nest: each is intersected with the current one. Stage coordinates.
    virtual void pushClip(const Rectangle& stageRect) = 0;
    virtual void popClip() = 0;
    // Draws into a fresh texture of the given point size (used to flatten a subtree); coordinates inside
    // `draw` are relative to the texture's top-left corner.
    virtual Ptr<Texture> renderToTexture(int width, int height,
                                         const std::function<void(RenderSupport&)>& draw) = 0;
};

}  // namespace engine
