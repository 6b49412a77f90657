/*
 * Checks the coordinate maths of display objects: bounds seen from different spaces, point
 * conversion, size setters, rotation range and clipping. Each test builds its own objects, sets
 * their transforms and compares the results with values worked out by hand. Rectangles go through
 * one helper with a small tolerance, because scaling and rotating floats rarely gives exact
 * results.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Error.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The label names the failing table row or space, since a failure is reported at these lines and
// not at the caller's.
void expectRect(const Rectangle& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-3) << what;
    EXPECT_NEAR(r.y, y, 1e-3) << what;
    EXPECT_NEAR(r.width, w, 1e-3) << what;
    EXPECT_NEAR(r.height, h, 1e-3) << what;
}
}  // namespace

TEST(DisplayGeometry, BoundsFollowScaleRotationAndPivot) {
    struct Case {
        const char* what;
        float x, y, sx, sy, rot, px, py;
        Rectangle expected;  // bounds of a 100x50 quad in its parent's space
    };
    // A local point p lands at position + rotation(scale * (p - pivot)). For "pivot with scale"
    // the top-left is (0 - 50) * 2 = -100 and (0 - 25) * 2 = -50. For "quarter turn" (x, y)
    // becomes (-y, x), so a 100x50 quad covers x from -50 to 0 and y from 0 to 100.
    const Case cases[] = {
        {"plain", 10, 20, 1, 1, 0, 0, 0, {10, 20, 100, 50}},
        {"scaled", 0, 0, 2, 0.5f, 0, 0, 0, {0, 0, 200, 25}},
        {"pivot at centre", 100, 100, 1, 1, 0, 50, 25, {50, 75, 100, 50}},
        {"pivot with scale", 0, 0, 2, 2, 0, 50, 25, {-100, -50, 200, 100}},
        {"quarter turn", 0, 0, 1, 1, kPi / 2, 0, 0, {-50, 0, 50, 100}},
        {"half turn about centre", 50, 25, 1, 1, kPi, 50, 25, {0, 0, 100, 50}},
        {"negative scale mirrors", 0, 0, -1, 1, 0, 0, 0, {-100, 0, 100, 50}},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sprite>();
        auto q = std::make_shared<Quad>(100, 50);
        parent->addChild(q);
        q->setPosition(c.x, c.y);
        q->setScaleX(c.sx);
        q->setScaleY(c.sy);
        q->setRotation(c.rot);
        q->setPivotX(c.px);
        q->setPivotY(c.py);
        const Rectangle& e = c.expected;
        expectRect(q->getBounds(parent.get()), e.x, e.y, e.width, e.height, c.what);
        // In its own space the quad ignores its own transform, so this result is the same for
        // every row.
        expectRect(q->getBounds(q.get()), 0, 0, 100, 50, c.what);
    }
}

TEST(DisplayGeometry, BoundsAcrossNestedSpaces) {
    Stage stage(960, 640);
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(10, 10);
    stage.addChild(outer);
    outer->addChild(inner);
    inner->addChild(q);
    outer->setPosition(100, 50);
    outer->setScale(2);
    inner->setPosition(5, 5);
    // x is 100 + 5 * 2 = 110, y is 50 + 5 * 2 = 60, and the size is 10 * 2 = 20. A null target
    // means global space.
    expectRect(q->getBounds(nullptr), 110, 60, 20, 20, "global");
    expectRect(q->getBounds(&stage), 110, 60, 20, 20, "stage");
    expectRect(q->getBounds(outer.get()), 5, 5, 10, 10, "outer");
    // Here the path runs downwards, so the transforms of outer and inner have to cancel out.
    expectRect(outer->getBounds(q.get()), 0, 0, 10, 10, "container seen from its only leaf");
    expectRect(q->getBounds(inner.get()), 0, 0, 10, 10, "leaf in its parent");
    Point g = q->localToGlobal({10, 10});
    EXPECT_FLOAT_EQ(g.x, 130);
    EXPECT_FLOAT_EQ(g.y, 80);
    Point back = q->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);

    auto other = std::make_shared<Quad>(1, 1);
    // other shares no ancestor with q, so no path leads from one space to the other.
    EXPECT_THROW(q->getBounds(other.get()), Error);
}

TEST(DisplayGeometry, WidthAndHeightSettersScale) {
    auto parent = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(100, 50);
    parent->addChild(q);
    q->setWidth(250);
    EXPECT_FLOAT_EQ(q->scaleX(), 2.5f);
    EXPECT_FLOAT_EQ(q->width(), 250);
    // 10 / 50 = 0.2: the scale is worked out from the unscaled height.
    q->setHeight(10);
    EXPECT_FLOAT_EQ(q->scaleY(), 0.2f);
    // A container's width covers its children; setting it scales the container.
    auto c = std::make_shared<Sprite>();
    auto a = std::make_shared<Quad>(40, 40);
    auto b = std::make_shared<Quad>(40, 40);
    b->setX(60);
    c->addChild(a);
    c->addChild(b);
    // The second quad spans 60 to 100, so the gap between the two counts towards the width.
    EXPECT_FLOAT_EQ(c->width(), 100);
    c->setWidth(50);
    EXPECT_FLOAT_EQ(c->scaleX(), 0.5f);
    // An empty container has no size to scale: the scale stays 1.
    auto empty = std::make_shared<Sprite>();
    // Dividing by a width of zero would give an infinite scale.
    empty->setWidth(30);
    EXPECT_FLOAT_EQ(empty->scaleX(), 1);
}

TEST(DisplayGeometry, RotationIsNormalised) {
    Quad q(1, 1);
    // 270 degrees is the same direction as -90. The second case, -450, needs one full turn added
    // to reach the same value.
    q.setRotation(3 * kPi / 2);
    EXPECT_NEAR(q.rotation(), -kPi / 2, 1e-5);
    q.setRotation(-5 * kPi / 2);
    EXPECT_NEAR(q.rotation(), -kPi / 2, 1e-5);
}

TEST(DisplayGeometry, ClipRectCutsBoundsAndHits) {
    auto s = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(100, 100);
    s->addChild(q);
    s->setClipRect(Rectangle{0, 0, 40, 30});
    expectRect(s->getBounds(s.get()), 0, 0, 40, 30, "clipped");
    EXPECT_EQ(s->hitTest({10, 10}), q.get());
    // The point lies inside the quad but right of the 40 wide clip, so neither the quad nor the
    // sprite is hit.
    EXPECT_EQ(s->hitTest({50, 10}), nullptr);
}
