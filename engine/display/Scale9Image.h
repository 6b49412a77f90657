#pragma once
#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture cut by `grid` (in texture points: the middle cell) into nine cells; corners keep their size,
// the middle row and column stretch. It has a size of its own: setWidth/setHeight resize it (the value
// is divided by the current scale). A size smaller than the two fixed borders shrinks the borders
// proportionally. The texture's trim frame is not taken into account: use untrimmed textures.
class Scale9Image : public DisplayObject {
public:
    // Throws for a null texture.
    Scale9Image(Ptr<Texture> texture, Rectangle grid);

    const Ptr<Texture>& texture() const { return texture_; }
    void setTexture(Ptr<Texture> texture);
    const Rectangle& grid() const { return grid_; }
    void setGrid(Rectangle grid) { grid_ = grid; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    void setWidth(float value) override;
    void setHeight(float value) override;
    // The size before scaling.
    void setSize(float w, float h);
    float naturalWidth() const { return w_; }
    float naturalHeight() const { return h_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, const RenderState& state) override;

private:
    Ptr<Texture> texture_;
    Rectangle grid_;
    Color color_;
    float w_, h_;
};

}  // namespace engine
