#pragma once
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/display/RenderState.h"

namespace engine {

// The four corners (top-left, top-right, bottom-left, bottom-right) of the local rectangle `r` in stage
// space, with texture coordinates `uv` (over the texture's own region) and colours faded by the alpha.
inline std::array<Vertex, 4> makeQuadVertices(const Matrix& m, const Rectangle& r, const Rectangle& uv,
                                              const std::array<Color, 4>& colors, float alpha) {
    const Point p[4] = {m.transform(r.x, r.y), m.transform(r.right(), r.y), m.transform(r.x, r.bottom()),
                        m.transform(r.right(), r.bottom())};
    const float u[4] = {uv.x, uv.right(), uv.x, uv.right()};
    const float v[4] = {uv.y, uv.y, uv.bottom(), uv.bottom()};
    std::array<Vertex, 4> out;
    for (std::size_t i = 0; i < 4; ++i) {
        Color c = colors[i];
        c.a = static_cast<std::uint8_t>(std::lround(c.a * alpha));
        out[i] = Vertex{p[i].x, p[i].y, u[i], v[i], c};
    }
    return out;
}

}  // namespace engine
