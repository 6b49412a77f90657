/*
 * Adds clipping and flattening to a container. Rendering either draws the children under the clip
 * or draws a cached texture, which is filled on the first flattened render by that same clipped
 * path. Bounds and hit tests respect the clip rectangle as well, and the cache takes its size from
 * those bounds.
 */
#include "engine/display/Sprite.h"

#include <cmath>

#include "engine/display/QuadVertices.h"

namespace engine {

void Sprite::flatten() {
    flattened_ = true;
    cache_.reset();
}

void Sprite::unflatten() {
    flattened_ = false;
    cache_.reset();
}

Rectangle Sprite::getBounds(const DisplayObject* targetSpace) const {
    Rectangle b = DisplayObjectContainer::getBounds(targetSpace);
    if (!clipRect_) return b;
    Rectangle clip = boundsOfRect(*clipRect_, targetSpace);
    Rectangle cut = b.intersection(clip);
    // When nothing is left, the empty result stays at the clip's corner instead of the origin that
    // intersection returns.
    return cut.isEmpty() ? Rectangle{clip.x, clip.y, 0, 0} : cut;
}

DisplayObject* Sprite::hitTest(Point local, bool forTouch) {
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    return DisplayObjectContainer::hitTest(local, forTouch);
}

void Sprite::renderClipped(RenderSupport& support, const RenderState& state) {
    if (!clipRect_) {
        renderChildren(support, state);
        return;
    }
    const Rectangle& r = *clipRect_;
    const Matrix& m = state.matrix;
    Point p[4] = {m.transform(r.x, r.y), m.transform(r.right(), r.y), m.transform(r.x, r.bottom()),
                  m.transform(r.right(), r.bottom())};
    // A rotated clip is no longer upright, so the smallest upright box around its four corners is
    // used.
    float l = p[0].x, t = p[0].y, rt = p[0].x, b = p[0].y;
    for (auto& q : p) {
        l = std::fmin(l, q.x);
        rt = std::fmax(rt, q.x);
        t = std::fmin(t, q.y);
        b = std::fmax(b, q.y);
    }
    support.pushClip({l, t, rt - l, b - t});
    try {
        renderChildren(support, state);
    } catch (...) {
        // The clip must come off on failure too, or it would keep cutting whatever is drawn next.
        support.popClip();
        throw;
    }
    support.popClip();
}

void Sprite::render(RenderSupport& support, const RenderState& state) {
    if (flattened_)
        drawCache(support, state);
    else
        renderClipped(support, state);
}

void Sprite::drawCache(RenderSupport& support, const RenderState& state) {
    if (!cache_) {
        Rectangle b = getBounds(this);
        int w = static_cast<int>(std::ceil(b.width)), h = static_cast<int>(std::ceil(b.height));
        // An empty sprite leaves the cache null, so the next render tries again.
        if (w <= 0 || h <= 0) return;
        // Keeps the rounded-up size: content 10.2 wide fills a texture 11 wide, and drawing it
        // over 11 units avoids squeezing it.
        cacheBounds_ = {b.x, b.y, static_cast<float>(w), static_cast<float>(h)};
        cache_ = support.renderToTexture(w, h, [&](RenderSupport& inner) {
            // A fresh state leaves out this sprite's alpha, blend mode and filter, which are
            // applied once, when the cache is drawn. The shift puts the top-left of the bounds at
            // the texture's origin.
            RenderState s;
            s.matrix.tx = -b.x;
            s.matrix.ty = -b.y;
            renderClipped(inner, s);
        });
        if (!cache_) return;
    }
    std::array<Color, 4> white;
    auto v = makeQuadVertices(state.matrix, cacheBounds_, {0, 0, 1, 1}, white, state.alpha);
    support.drawQuad(cache_.get(), v, state.blend, state.filterPtr());
}

void Sprite::dispose() {
    cache_.reset();
    DisplayObjectContainer::dispose();
}

}  // namespace engine
