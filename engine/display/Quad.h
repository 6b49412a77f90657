#pragma once
#include <array>
#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace engine {

// A coloured rectangle of a natural size (width/height setters scale it, as for every object).
// Vertex order: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
class Quad : public DisplayObject {
public:
    explicit Quad(float width = 0, float height = 0, Color color = {});

    Color color() const { return colors_[0]; }
    void setColor(Color c) { colors_ = {c, c, c, c}; }
    // 0xRRGGBB, opaque.
    void setColor(std::uint32_t rgb) { setColor(Color::fromRGB(rgb)); }
    Color vertexColor(int corner) const;
    void setVertexColor(int corner, Color c);

    // The size before scaling.
    float naturalWidth() const { return w_; }
    float naturalHeight() const { return h_; }
    void setNaturalSize(float w, float h);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, const RenderState& state) override;

protected:
    // The corners of the local rectangle in stage space with this quad's colours and uv 0..1.
    std::array<Vertex, 4> corners(const Rectangle& local, const RenderState& state) const;

private:
    float w_, h_;
    std::array<Color, 4> colors_;
};

}  // namespace engine
