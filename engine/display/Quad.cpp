/*
 * Holds a rectangle from the local origin with one colour per corner, and draws it by turning it
 * into four vertices. Bounds come from the natural size alone, so a subclass that draws a smaller
 * area still covers the whole rectangle.
 */
#include "engine/display/Quad.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/display/QuadVertices.h"

namespace engine {

Quad::Quad(float width, float height, Color color)
    : w_(width), h_(height), colors_{color, color, color, color} {}

Color Quad::vertexColor(int corner) const {
    // Checked before the cast, which would turn -1 into a huge index.
    if (corner < 0 || corner > 3) throw Error("quad: corner " + std::to_string(corner) + " out of range");
    return colors_[static_cast<std::size_t>(corner)];
}

void Quad::setVertexColor(int corner, Color c) {
    if (corner < 0 || corner > 3) throw Error("quad: corner " + std::to_string(corner) + " out of range");
    colors_[static_cast<std::size_t>(corner)] = c;
}

void Quad::setNaturalSize(float w, float h) {
    w_ = w;
    h_ = h;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    return boundsOfRect({0, 0, w_, h_}, targetSpace);
}

std::array<Vertex, 4> Quad::corners(const Rectangle& r, const RenderState& state) const {
    // Matrix and alpha are applied here, while blend and filter go to drawQuad separately.
    return makeQuadVertices(state.matrix, r, {0, 0, 1, 1}, colors_, state.alpha);
}

void Quad::render(RenderSupport& support, const RenderState& state) {
    support.drawQuad(nullptr, corners({0, 0, w_, h_}, state), state.blend, state.filterPtr());
}

}  // namespace engine
