// The display list drawn through the SDL renderer, read back from the headless frame.
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;

namespace {

std::array<int, 4> at(const Texture& t, int x, int y) {
    const auto& p = t.pixels();
    const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {px[0], px[1], px[2], px[3]};
}

Ptr<Texture> frameOf(SdlRenderer& r, Stage& stage) {
    r.beginFrame({0, 0, 0, 255});
    stage.render(r);
    r.endFrame();
    return r.lastFrame();
}

// 64x32 atlas: a 32x32 blue block, then a 16x32 column of red over green, which is a 32x16 region
// stored turned (logically red on the left, green on the right).
Ptr<Texture> atlas() {
    const int w = 64, h = 32;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 48; ++x) {
            auto* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            const bool blue = x < 32, red = !blue && y < 16;
            p[0] = red ? 255 : 0;
            p[1] = !blue && !red ? 255 : 0;
            p[2] = blue ? 255 : 0;
            p[3] = 255;
        }
    return Texture::fromPixels(w, h, std::move(px));
}

}  // namespace

TEST(StageRendering, ImagesOfOneAtlasMergeAndRotatedRegionsDrawUpright) {
    auto r = SdlRenderer::createHeadless(80, 40);
    Stage stage(80, 40);
    auto a = atlas();
    auto blue = Texture::fromRegion(a, {0, 0, 32, 32});
    auto turned = Texture::fromRegion(a, {32, 0, 32, 16}, std::nullopt, true);
    for (int i = 0; i < 3; ++i) {
        auto img = std::make_shared<Image>(blue);
        img->setPosition(static_cast<float>(i) * 10, 0);
        img->setScale(0.25f);  // 8x8
        stage.addChild(img);
    }
    auto rot = std::make_shared<Image>(turned);
    rot->setPosition(40, 0);
    rot->setScale(0.625f);  // 20x10
    stage.addChild(rot);
    auto quad = std::make_shared<Quad>(10, 10, Color{255, 255, 0, 255});
    quad->setPosition(0, 20);
    stage.addChild(quad);

    auto f = frameOf(*r, stage);
    EXPECT_EQ(r->drawCallsLastFrame(), 1);  // the quad without a texture joins the atlas images
    EXPECT_EQ(at(*f, 4, 4), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(at(*f, 24, 4), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(at(*f, 9, 4), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(at(*f, 44, 5), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(at(*f, 55, 5), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(at(*f, 5, 25), (std::array<int, 4>{255, 255, 0, 255}));
}

TEST(StageRendering, ClippedAndFlattenedSpritesDrawTheSamePixels) {
    auto r = SdlRenderer::createHeadless(60, 20);
    Stage stage(60, 20);
    auto make = [&](float x) {
        auto s = std::make_shared<Sprite>();
        s->setPosition(x, 0);
        auto inner = std::make_shared<Quad>(20, 20, Color{255, 0, 0, 255});
        auto half = std::make_shared<Quad>(10, 20, Color{0, 0, 255, 128});
        half->setX(10);
        s->addChild(inner);
        s->addChild(half);
        stage.addChild(s);
        return s;
    };
    auto plain = make(0);
    plain->setClipRect(Rectangle{0, 0, 15, 20});
    auto flat = make(30);
    flat->flatten();

    auto f = frameOf(*r, stage);
    EXPECT_EQ(at(*f, 5, 10), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(at(*f, 17, 10), (std::array<int, 4>{0, 0, 0, 255}));  // clipped away
    const auto mixed = at(*f, 12, 10);
    EXPECT_EQ(at(*f, 35, 10), (std::array<int, 4>{255, 0, 0, 255}));
    const auto flatMixed = at(*f, 42, 10);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(flatMixed[static_cast<std::size_t>(k)], mixed[static_cast<std::size_t>(k)], 2);
    EXPECT_NEAR(mixed[0], 127, 3);
    EXPECT_NEAR(mixed[2], 128, 3);
}

// Under a clip, images at 1:1, scaled, mirrored and turned, and a quad without texture draw inside the clip
// exactly the pixels they draw without it, and nothing outside; the upright ones in one batch.
TEST(StageRendering, AClipShowsTheUnclippedPixelsInsideItAndNothingOutside) {
    const int W = 100, H = 60;
    auto r = SdlRenderer::createHeadless(W, H);
    Stage stage(W, H);
    // A texture with a different colour in every pixel, so that a shifted sample shows.
    const int tw = 32, th = 32;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(tw) * th * 4);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            auto* p = &px[(static_cast<std::size_t>(y) * tw + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 8);
            p[1] = static_cast<std::uint8_t>(y * 8);
            p[2] = static_cast<std::uint8_t>((x + y) * 4);
            p[3] = 255;
        }
    auto tex = Texture::fromPixels(tw, th, std::move(px));
    auto clipped = std::make_shared<Sprite>();
    stage.addChild(clipped);
    auto add = [&](float x, float y, float sx, float sy, float rotation) {
        auto img = std::make_shared<Image>(tex);
        img->setPosition(x, y);
        img->setScaleX(sx);
        img->setScaleY(sy);
        img->setRotation(rotation);
        clipped->addChild(img);
    };
    add(-6, -6, 1, 1, 0);     // 1:1 across the top left corner
    add(30, 20, 2, 1, 0);     // stretched across the right edge
    add(60, 30, -1, 1, 0);    // mirrored
    add(10, 36, 1, 1, 0.3f);  // turned
    auto quad = std::make_shared<Quad>(30, 10, Color{255, 255, 0, 200});
    quad->setPosition(20, 45);
    clipped->addChild(quad);
    const Rectangle clip{5, 5, 70, 45};

    auto whole = frameOf(*r, stage);
    clipped->setClipRect(clip);
    auto cut = frameOf(*r, stage);
    EXPECT_EQ(r->drawCallsLastFrame(), 1);
    int inside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool in = clip.contains(Point{x + 0.5f, y + 0.5f});
            inside += in;
            ASSERT_EQ(at(*cut, x, y), in ? at(*whole, x, y) : (std::array<int, 4>{0, 0, 0, 255}))
                << x << "," << y;
        }
    EXPECT_EQ(inside, 70 * 45);
}
