#pragma once
#include "engine/display/SizedImage.h"

namespace engine {

// A texture cut by `grid` (in texture points: the middle cell) into nine cells; corners keep their size,
// the middle row and column stretch. It has a size of its own: setWidth/setHeight resize it (the value
// is divided by the current scale). A size smaller than the two fixed borders shrinks the borders
// proportionally. The texture's trim frame is not taken into account: use untrimmed textures.
class Scale9Image : public SizedImage {
public:
    // Throws for a null texture.
    Scale9Image(Ptr<Texture> texture, Rectangle grid);

    const Rectangle& grid() const { return grid_; }
    void setGrid(Rectangle grid) { grid_ = grid; }

    void render(RenderSupport& support, const RenderState& state) override;

private:
    Rectangle grid_;
};

}  // namespace engine
