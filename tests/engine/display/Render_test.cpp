/*
 * Checks what the display list asks a renderer to draw: corner positions, texture coordinates,
 * tint, clips, filters, blend modes and cached textures. Each test builds a small scene, renders
 * it into a RecordingSupport and compares the recorded quads or operations with values worked out
 * by hand. Objects without a stage are rendered directly, with a state made by childState from a
 * default parent state, so that their own transform still applies.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "RecordingSupport.h"
#include "engine/display/ColorMatrices.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TiledImage.h"

using namespace engine;

namespace {
// Texture coordinates run from 0 to 1, so they get a tighter tolerance than positions.
void expectCorner(const Vertex& v, float x, float y, float u, float vv, const char* what) {
    EXPECT_NEAR(v.x, x, 1e-3) << what;
    EXPECT_NEAR(v.y, y, 1e-3) << what;
    EXPECT_NEAR(v.u, u, 1e-4) << what;
    EXPECT_NEAR(v.v, vv, 1e-4) << what;
}
}  // namespace

TEST(DisplayRender, QuadsCarryStageCornersAlphaAndTint) {
    Stage stage(100, 100);
    auto s = std::make_shared<Sprite>();
    s->setPosition(10, 10);
    s->setAlpha(0.5f);
    auto q = std::make_shared<Quad>(20, 10, Color{255, 0, 0, 255});
    q->setPosition(5, 0);
    q->setScale(2);
    s->addChild(q);
    stage.addChild(s);
    auto hidden = std::make_shared<Quad>(5, 5);
    hidden->setVisible(false);
    stage.addChild(hidden);
    auto clear = std::make_shared<Quad>(5, 5);
    clear->setAlpha(0);
    stage.addChild(clear);

    RecordingSupport rs;
    stage.render(rs);
    ASSERT_EQ(rs.quads.size(), 1u);  // invisible and transparent objects are not drawn
    const auto& c = rs.quads[0].corners;
    // Corners come as top-left, top-right, bottom-left, bottom-right. The left edge is 10 + 5 = 15
    // and the right edge is 15 + 20 * 2 = 55; the scale affects the quad's size but not its own
    // position.
    expectCorner(c[0], 15, 10, 0, 0, "top-left");
    expectCorner(c[1], 55, 10, 1, 0, "top-right");
    expectCorner(c[2], 15, 30, 0, 1, "bottom-left");
    expectCorner(c[3], 55, 30, 1, 1, "bottom-right");
    EXPECT_EQ(c[0].color.r, 255);
    // The sprite's alpha is multiplied into the vertex colour: 255 * 0.5 = 127.5, rounded up to
    // 128.
    EXPECT_EQ(c[0].color.a, 128);
    EXPECT_EQ(rs.quads[0].texture, nullptr);
}

TEST(DisplayRender, TrimmedSubTextureDrawsItsRegionInsideTheFrame) {
    auto atlas = Texture::solid(64, 64, 0xffffffff);
    // A 20x10 region that sits at (4, 6) of a 30x20 frame.
    auto sub = Texture::fromRegion(atlas, {0, 0, 20, 10}, Rectangle{-4, -6, 30, 20});
    auto img = std::make_shared<Image>(sub);
    // The image measures as the whole 30x20 frame, including the trimmed margin, although only the
    // region is drawn.
    EXPECT_FLOAT_EQ(img->width(), 30);
    EXPECT_FLOAT_EQ(img->height(), 20);
    img->setScale(2);
    RecordingSupport rs;
    img->render(rs, img->childState({}));
    ASSERT_EQ(rs.quads.size(), 1u);
    // The region's offset (4, 6) is doubled to (8, 12), and its far corner (24, 16) to (48, 32).
    // The uv range 0 to 1 covers the region, not the atlas behind it.
    expectCorner(rs.quads[0].corners[0], 8, 12, 0, 0, "region top-left");
    expectCorner(rs.quads[0].corners[3], 48, 32, 1, 1, "region bottom-right");
    EXPECT_EQ(rs.quads[0].texture, sub.get());
    // Swapping keeps the size until readjustSize.
    img->setTexture(Texture::solid(8, 8, 0xffffffff));
    EXPECT_FLOAT_EQ(img->naturalWidth(), 30);
    img->readjustSize();
    EXPECT_FLOAT_EQ(img->naturalWidth(), 8);
    EXPECT_THROW(img->setTexture(nullptr), Error);
}

TEST(DisplayRender, NineSliceKeepsCornersAndStretchesTheMiddle) {
    auto tex = Texture::solid(120, 50, 0xffffffff);
    // The rectangle is the stretchable middle. It leaves margins of 10 on each side: 120 - 110 on
    // the right and 50 - 40 at the bottom.
    Scale9Image img(tex, {10, 10, 100, 30});
    img.setSize(186, 70);
    RecordingSupport rs;
    img.render(rs, img.childState({}));
    // The cells come row by row, so index 4 is the middle and index 8 the bottom-right corner.
    ASSERT_EQ(rs.quads.size(), 9u);
    // Top-left corner cell: 10x10 on screen, uv of the first 10 points.
    expectCorner(rs.quads[0].corners[0], 0, 0, 0, 0, "corner tl");
    expectCorner(rs.quads[0].corners[3], 10, 10, 10.f / 120, 10.f / 50, "corner br");
    // Middle cell stretches to 166 x 50.
    expectCorner(rs.quads[4].corners[0], 10, 10, 10.f / 120, 10.f / 50, "middle tl");
    // The middle ends at 186 - 10 = 176 and 70 - 10 = 60, while its uv still stops where the
    // texture's own margin begins.
    expectCorner(rs.quads[4].corners[3], 176, 60, 110.f / 120, 40.f / 50, "middle br");
    // Bottom-right corner keeps 10x10.
    expectCorner(rs.quads[8].corners[3], 186, 70, 1, 1, "last br");
    EXPECT_FLOAT_EQ(img.width(), 186);
}

TEST(DisplayRender, TiledImageRepeatsWithPartialEdges) {
    TiledImage img(Texture::solid(10, 10, 0xffffffff));
    img.setSize(25, 10);
    RecordingSupport rs;
    img.render(rs, img.childState({}));
    // A width of 25 takes two full tiles and half of a third. The last one is cut, not squeezed,
    // so its u stops at 0.5.
    ASSERT_EQ(rs.quads.size(), 3u);
    expectCorner(rs.quads[2].corners[0], 20, 0, 0, 0, "partial tl");
    expectCorner(rs.quads[2].corners[3], 25, 10, 0.5f, 1, "partial br");
}

TEST(DisplayRender, ClipRectsNestInStageSpace) {
    Stage stage(200, 200);
    auto outer = std::make_shared<Sprite>();
    outer->setPosition(10, 20);
    outer->setScale(2);
    outer->setClipRect(Rectangle{0, 0, 50, 40});
    auto inner = std::make_shared<Sprite>();
    inner->setClipRect(Rectangle{5, 5, 10, 10});
    inner->addChild(std::make_shared<Quad>(100, 100));
    outer->addChild(inner);
    stage.addChild(outer);
    RecordingSupport rs;
    stage.render(rs);
    // The outer clip is 50x40 doubled, at (10, 20). The inner one starts at 10 + 5 * 2 = 20 and 20
    // + 5 * 2 = 30, with a side of 10 * 2 = 20. Each push needs its own pop, or the clip would
    // spill over to whatever is drawn next.
    EXPECT_EQ(rs.ops,
              (std::vector<std::string>{"push 10,20,100,80", "push 20,30,20,20", "quad", "pop", "pop"}));

    // A rotated clip rect clips to its stage-space bounds.
    RecordingSupport turned;
    outer->setScale(1);
    outer->setRotation(std::numbers::pi_v<float> / 2);
    inner->setClipRect(std::nullopt);
    stage.render(turned);
    // Turned by 90 degrees, the 50x40 rectangle covers x from -40 to 0 and y from 0 to 50. Moving
    // it by (10, 20) gives -30, 20 and a size of 40x50.
    EXPECT_EQ(turned.ops.front(), "push -30,20,40,50");
}

TEST(DisplayRender, FiltersAndBlendModesReachDescendants) {
    Stage stage(100, 100);
    auto s = std::make_shared<Sprite>();
    s->setFilter(ColorMatrix::greyscale());
    s->setBlendMode(BlendMode::Add);
    auto child = std::make_shared<Quad>(1, 1);
    child->setFilter(ColorMatrices::brightness(10));
    s->addChild(std::make_shared<Quad>(1, 1));
    s->addChild(child);
    stage.addChild(s);
    stage.addChild(std::make_shared<Quad>(1, 1));
    RecordingSupport rs;
    stage.render(rs);
    ASSERT_EQ(rs.quads.size(), 3u);
    EXPECT_TRUE(rs.quads[0].filtered);
    EXPECT_EQ(rs.quads[0].filter, ColorMatrix::greyscale());
    EXPECT_EQ(rs.quads[0].blend, BlendMode::Add);
    // Inner filter first, then the outer one: grey of (c + 10) adds 10 to every channel.
    EXPECT_EQ(rs.quads[1].filter,
              ColorMatrices::concat(ColorMatrix::greyscale(), ColorMatrices::brightness(10)));
    // Entry 4 is the constant added to red. The three grey weights sum to 1, so the brightness of
    // 10 comes through unchanged; in the reverse order the filters would combine differently in
    // general.
    EXPECT_NEAR(rs.quads[1].filter.m[4], 10 * (0.3086f + 0.6094f + 0.0820f), 1e-3);
    // The last quad is a sibling drawn after s, so it shows that the filter and blend mode do not
    // leak out of the subtree.
    EXPECT_FALSE(rs.quads[2].filtered);
    EXPECT_EQ(rs.quads[2].blend, BlendMode::Normal);
}

TEST(DisplayRender, FlattenDrawsTheSubtreeOnceIntoATexture) {
    Stage stage(100, 100);
    auto s = std::make_shared<Sprite>();
    s->setPosition(30, 40);
    auto a = std::make_shared<Quad>(10, 10);
    a->setPosition(-5, 2);
    auto b = std::make_shared<Quad>(10, 10);
    b->setPosition(10, 2);
    s->addChild(a);
    s->addChild(b);
    stage.addChild(s);
    s->flatten();
    RecordingSupport rs;
    stage.render(rs);
    stage.render(rs);
    // Two frames but one texture: the second frame reuses the cache.
    EXPECT_EQ(rs.textureCount, 1);
    ASSERT_EQ(rs.innerQuads.size(), 1u);
    ASSERT_EQ(rs.innerQuads[0].size(), 2u);
    // a starts at (-5, 2) in s, so the content has to be shifted by (5, -2) to begin at the
    // texture's origin.
    expectCorner(rs.innerQuads[0][0].corners[0], 0, 0, 0, 0, "inside the cache, from its top-left");
    ASSERT_EQ(rs.quads.size(), 2u);  // one quad per frame
    EXPECT_EQ(rs.quads[0].texture, s->flattenedTexture().get());
    // The content spans x from -5 to 20 and y from 2 to 12. With s at (30, 40), the cache covers
    // (25, 42) to (50, 52).
    expectCorner(rs.quads[0].corners[0], 25, 42, 0, 0, "cache placed at the content bounds");
    expectCorner(rs.quads[0].corners[3], 50, 52, 1, 1, "cache size");
    s->unflatten();
    RecordingSupport live;
    stage.render(live);
    // After unflatten both quads are drawn directly again and no texture is made.
    EXPECT_EQ(live.quads.size(), 2u);
    EXPECT_EQ(live.textureCount, 0);
}
