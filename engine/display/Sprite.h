#pragma once
#include <optional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/render/Texture.h"

namespace engine {

// A container with an optional clip rectangle (in its own space; drawing and touches outside it are cut
// off, the stage-space box around it is what RenderSupport clips to) and optional flattening: a flattened
// sprite draws its subtree once into a texture and then draws that texture until unflatten() or a new
// flatten(). Changes to the children do not show while flattened.
class Sprite : public DisplayObjectContainer {
public:
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> rect) { clipRect_ = rect; }

    // Redraws the cache at the next render.
    void flatten();
    void unflatten();
    bool isFlattened() const { return flattened_; }
    // The cached texture, null before the first render after flatten().
    const Ptr<Texture>& flattenedTexture() const { return cache_; }

    // Bounds are cut to the clip rectangle.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local, bool forTouch = true) override;
    void render(RenderSupport& support, const RenderState& state) override;
    void dispose() override;

private:
    void renderClipped(RenderSupport& support, const RenderState& state);
    void drawCache(RenderSupport& support, const RenderState& state);

    std::optional<Rectangle> clipRect_;
    bool flattened_ = false;
    Ptr<Texture> cache_;
    Rectangle cacheBounds_;
};

}  // namespace engine
