/*
 * Draws small display trees through a headless SDL renderer and checks single pixels of the
 * result. Each test builds a Stage of the renderer's size, puts stage.render() between
 * beginFrame() and endFrame(), then reads the finished picture back with lastFrame(). Frames start
 * as opaque black, so a black sample means that nothing was drawn there.
 */
#include <gtest/gtest.h>

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;

namespace {
// Pixels lie row by row, four bytes each: in a frame 64 wide, (10, 10) starts at byte (10 * 64 +
// 10) * 4 = 2600. x and y must lie inside the frame.
Color pixel(const Texture& frame, int x, int y) {
    const auto& p = frame.pixels();
    std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}
}  // namespace

// The display list drawn by the real renderer, headless.
TEST(DisplayOnSdl, StageDrawsQuadsClipsAndFilters) {
    auto renderer = SdlRenderer::createHeadless(64, 64);
    Stage stage(64, 64);
    auto red = std::make_shared<Quad>(20, 20, Color{255, 0, 0, 255});
    red->setPosition(4, 4);
    stage.addChild(red);
    auto clipped = std::make_shared<Sprite>();
    clipped->setPosition(32, 32);
    // The clip is in the sprite's own coordinates, so it shows 32 to 42 on the stage; the 30 by 30
    // child would otherwise reach 62 and cover (50, 50).
    clipped->setClipRect(Rectangle{0, 0, 10, 10});
    clipped->addChild(std::make_shared<Quad>(30, 30, Color{0, 0, 255, 255}));
    stage.addChild(clipped);
    auto grey = std::make_shared<Quad>(8, 8, Color{255, 0, 0, 255});
    grey->setPosition(4, 40);
    grey->setFilter(ColorMatrix::greyscale());
    stage.addChild(grey);

    renderer->beginFrame({0, 0, 0, 255});
    stage.render(*renderer);
    renderer->endFrame();
    auto frame = renderer->lastFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(pixel(*frame, 10, 10), (Color{255, 0, 0, 255}));
    EXPECT_EQ(pixel(*frame, 30, 10), (Color{0, 0, 0, 255}));
    EXPECT_EQ(pixel(*frame, 36, 36), (Color{0, 0, 255, 255}));
    EXPECT_EQ(pixel(*frame, 50, 50), (Color{0, 0, 0, 255}));  // cut off by the clip rectangle
    Color g = pixel(*frame, 6, 42);
    EXPECT_NEAR(g.r, g.g, 2);
    EXPECT_NEAR(g.g, g.b, 2);
    EXPECT_GT(g.r, 60);
}

TEST(DisplayOnSdl, FlattenedSpriteLooksLikeTheLiveOne) {
    auto renderer = SdlRenderer::createHeadless(32, 32);
    Stage stage(32, 32);
    auto s = std::make_shared<Sprite>();
    s->setPosition(4, 4);
    auto a = std::make_shared<Quad>(8, 8, Color{0, 255, 0, 255});
    auto b = std::make_shared<Quad>(8, 8, Color{255, 255, 0, 255});
    b->setPosition(10, 6);
    s->addChild(a);
    s->addChild(b);
    stage.addChild(s);
    auto draw = [&] {
        renderer->beginFrame({0, 0, 0, 255});
        stage.render(*renderer);
        renderer->endFrame();
        return renderer->lastFrame();
    };
    auto live = draw();
    s->flatten();
    auto flat = draw();
    ASSERT_TRUE(live && flat);
    // (6, 6) lies in a, (16, 12) in b and (2, 2) outside both; (20, 5) is within their joint
    // bounds but in neither quad, so flattening must leave it see-through.
    for (auto [x, y] : {std::pair{6, 6}, std::pair{16, 12}, std::pair{2, 2}, std::pair{20, 5}})
        EXPECT_EQ(pixel(*flat, x, y), pixel(*live, x, y)) << x << "," << y;
    EXPECT_EQ(pixel(*flat, 6, 6), (Color{0, 255, 0, 255}));
}
