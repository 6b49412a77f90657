/*
 * Draws known quads with a headless SdlRenderer and checks both the resulting pixels and how the
 * work was batched. A typical test creates a renderer, issues drawQuad and clip calls between
 * beginFrame and endFrame, then reads lastFrame, the draw call count or the flush reasons, which
 * describe the frame just ended. Expected colours are worked out by hand from the source texels,
 * the tint and the blend, except for one test that takes its reference from SDL's software
 * renderer. Two small atlases with hard colour borders supply most textures, so a texel from the
 * wrong place shows up as a wrong colour.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/core/Error.h"
#include "engine/render/TextureLoader.h"

using namespace engine;

namespace {

// The corners go top left, top right, bottom left, bottom right, a zigzag rather than a walk round
// the edge, with texture coordinates 0 to 1 across the whole texture or region. Tests that move
// single corners rely on this order: index 1 is the top right.
std::array<Vertex, 4> rect(float x, float y, float w, float h, Color c = {}) {
    return {Vertex{x, y, 0, 0, c}, Vertex{x + w, y, 1, 0, c}, Vertex{x, y + h, 0, 1, c},
            Vertex{x + w, y + h, 1, 1, c}};
}

// The channels are ints so that they print as numbers in failure messages; streamed as bytes they
// would come out as characters.
struct Rgba {
    int r, g, b, a;
};

// Rows lie one after another with four bytes a pixel: in a frame 64 wide, (5, 8) starts at byte (8
// * 64 + 5) * 4 = 2068. There is no range check, so the caller must keep x and y inside the
// texture.
Rgba at(const Texture& t, int x, int y) {
    const auto& p = t.pixels();
    const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {px[0], px[1], px[2], px[3]};
}

// The tolerance is per channel and inclusive, and leaves room for rounding in blending. The checks
// do not stop the test, so one bad pixel reports each channel that is off.
void expectColor(const Texture& t, int x, int y, Rgba want, int tolerance = 2) {
    Rgba got = at(t, x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "r at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "g at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "b at " << x << "," << y;
    EXPECT_NEAR(got.a, want.a, tolerance) << "a at " << x << "," << y;
}

// A 2x1 atlas: left half red, right half green.
Ptr<Texture> redGreenAtlas() {
    // 8 x 4 pixels of four bytes. The regions {0, 0, 4, 4} and {4, 0, 4, 4} cut out exactly one
    // colour each while sharing this root, which is what lets their quads share a batch.
    std::vector<std::uint8_t> px(8 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            auto* p = &px[(y * 8 + x) * 4];
            p[0] = x < 4 ? 255 : 0;
            p[1] = x < 4 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    return Texture::fromPixels(8, 4, std::move(px));
}

// A 4x4 blue region of a root texture of two colours: a root of its own that does not draw as one colour.
Ptr<Texture> blueRegion() {
    // Starting from all 255 leaves the right half opaque white, and the left half needs only its
    // red and green cleared to become opaque blue.
    std::vector<std::uint8_t> px(8 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            auto* p = &px[(y * 8 + x) * 4];
            p[0] = 0;
            p[1] = 0;
        }
    return Texture::fromRegion(Texture::fromPixels(8, 4, std::move(px)), {0, 0, 4, 4});
}

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("render_test_" + name)).string();
}

}  // namespace

// Each case draws its quads in one frame and states how many batches must come out and what must
// have ended them.
TEST(SdlRenderer, MergesConsecutiveQuadsOfOneRootTexture) {
    auto r = SdlRenderer::createHeadless(64, 64);
    auto atlas = redGreenAtlas();
    auto red = Texture::fromRegion(atlas, {0, 0, 4, 4});
    auto green = Texture::fromRegion(atlas, {4, 0, 4, 4});
    auto other = blueRegion();
    auto dim = Texture::solid(2, 2, 0x00000080);  // one colour: drawn as that colour, without the texture
    const ColorMatrix grey = ColorMatrix::greyscale();
    using Why = SdlRenderer::FlushReason;

    // The filter, when there is one, goes to the second quad alone. With three quads of one atlas
    // it therefore cuts the run on both sides, giving three draws.
    struct Case {
        const char* name;
        std::vector<std::pair<const Texture*, BlendMode>> quads;
        const ColorMatrix* filterOnSecond;
        int draws;
        Why why;  // of every batch but the last
    };
    // The quads are 8 wide and start at x 0, 8, 16 and so on, so neighbours touch. Alternating
    // roots are expected to take one draw per quad here, unlike quads with gaps between them,
    // which a later test expects to join earlier batches. In the case of untextured quads before
    // the atlas, the filter sits on a quad without texture and must not split the batch.
    const Case cases[] = {
        {"one atlas",
         {{red.get(), BlendMode::Normal}, {green.get(), BlendMode::Normal}, {red.get(), BlendMode::Normal}},
         nullptr,
         1,
         Why::Texture},
        {"alternating roots",
         {{red.get(), BlendMode::Normal},
          {other.get(), BlendMode::Normal},
          {green.get(), BlendMode::Normal},
          {other.get(), BlendMode::Normal}},
         nullptr,
         4,
         Why::Texture},
        {"a tiny texture of one colour between quads of one atlas",
         {{red.get(), BlendMode::Normal}, {dim.get(), BlendMode::Normal}, {green.get(), BlendMode::Normal}},
         nullptr,
         1,
         Why::Texture},
        {"blend change",
         {{red.get(), BlendMode::Normal}, {green.get(), BlendMode::Add}, {red.get(), BlendMode::Add}},
         nullptr,
         2,
         Why::Blend},
        {"untextured run",
         {{nullptr, BlendMode::Normal}, {nullptr, BlendMode::Normal}, {nullptr, BlendMode::Normal}},
         nullptr,
         1,
         Why::Texture},
        {"filter splits",
         {{red.get(), BlendMode::Normal}, {green.get(), BlendMode::Normal}, {red.get(), BlendMode::Normal}},
         &grey,
         3,
         Why::Filter},
        {"untextured between quads of one atlas",
         {{red.get(), BlendMode::Normal}, {nullptr, BlendMode::Normal}, {green.get(), BlendMode::Normal}},
         nullptr,
         1,
         Why::Texture},
        {"untextured before the atlas",
         {{nullptr, BlendMode::Normal}, {nullptr, BlendMode::Normal}, {red.get(), BlendMode::Normal}},
         &grey,
         1,
         Why::Texture},
        {"untextured in another blend",
         {{red.get(), BlendMode::Normal}, {nullptr, BlendMode::Add}, {green.get(), BlendMode::Normal}},
         nullptr,
         3,
         Why::Blend},
    };
    // One renderer serves all the cases, so the counters must start afresh with each frame or a
    // later case would see the sums of earlier ones.
    for (const Case& c : cases) {
        r->beginFrame();
        for (std::size_t i = 0; i < c.quads.size(); ++i)
            r->drawQuad(c.quads[i].first, rect(float(i) * 8, 0, 8, 8), c.quads[i].second,
                        i == 1 ? c.filterOnSecond : nullptr);
        r->endFrame();
        EXPECT_EQ(r->drawCallsLastFrame(), c.draws) << c.name;
        const auto& why = r->flushReasonsLastFrame();
        // The last batch of a frame is ended by the frame itself, so it counts once as FrameEnd
        // and the remaining draws - 1 carry the case's reason. Four draws for alternating roots
        // mean three Texture flushes and one FrameEnd; a case with one draw checks that its reason
        // did not occur at all.
        EXPECT_EQ(why[static_cast<int>(Why::FrameEnd)], 1) << c.name;
        EXPECT_EQ(why[static_cast<int>(c.why)], c.draws - 1) << c.name;
    }
}

// Merging must not reorder: textured and plain quads that overlap go into a single draw call, and
// the pixels show whether the later quad still covers the earlier.
TEST(SdlRenderer, QuadsWithoutTextureInABatchKeepTheirPlaceInTheOrder) {
    auto r = SdlRenderer::createHeadless(64, 16);
    auto atlas = redGreenAtlas();
    auto red = Texture::fromRegion(atlas, {0, 0, 4, 4});
    auto green = Texture::fromRegion(atlas, {4, 0, 4, 4});
    r->beginFrame({0, 0, 0, 255});
    r->drawQuad(red.get(), rect(0, 0, 20, 16), BlendMode::Normal, nullptr);
    // Yellow spans x 10 to 30: its left half covers the red quad, and its right half is covered in
    // turn by the green drawn next.
    r->drawQuad(nullptr, rect(10, 0, 20, 16, {255, 255, 0, 255}), BlendMode::Normal, nullptr);
    r->drawQuad(green.get(), rect(20, 0, 20, 16), BlendMode::Normal, nullptr);
    // This quad spans x 36 to 46 and so lies partly over the green, which ends at 40, and partly
    // over the black. At alpha 128 the green keeps 255 * 127 / 255 = 127 and blue adds 128, while
    // over black only the 128 remains.
    r->drawQuad(nullptr, rect(36, 0, 10, 16, {0, 0, 255, 128}), BlendMode::Normal, nullptr);
    r->endFrame();
    EXPECT_EQ(r->drawCallsLastFrame(), 1);
    auto f = r->lastFrame();
    expectColor(*f, 5, 8, {255, 0, 0, 255});
    expectColor(*f, 15, 8, {255, 255, 0, 255});     // over the red
    expectColor(*f, 25, 8, {0, 255, 0, 255});       // the green over the yellow
    expectColor(*f, 38, 8, {0, 127, 128, 255}, 3);  // half blue over the green
    expectColor(*f, 44, 8, {0, 0, 128, 255}, 3);
}

TEST(SdlRenderer, QuadsApartJoinEarlierBatchesAndOverlappingOnesStayOnTop) {
    auto r = SdlRenderer::createHeadless(80, 20);
    auto atlas = redGreenAtlas();
    auto red = Texture::fromRegion(atlas, {0, 0, 4, 4});
    auto green = Texture::fromRegion(atlas, {4, 0, 4, 4});
    auto blue = blueRegion();
    // Buttons and their labels: art, text, art, text, side by side: two batches.
    r->beginFrame({0, 0, 0, 255});
    r->drawQuad(red.get(), rect(0, 0, 16, 10), BlendMode::Normal, nullptr);
    r->drawQuad(blue.get(), rect(4, 2, 8, 6), BlendMode::Normal, nullptr);
    // Green covers x 20 to 36 and the pending blue label x 4 to 12. As they do not overlap, green
    // may go back into the red quad's batch without changing the picture.
    r->drawQuad(green.get(), rect(20, 0, 16, 10), BlendMode::Normal, nullptr);
    r->drawQuad(blue.get(), rect(24, 2, 8, 6), BlendMode::Normal, nullptr);
    r->endFrame();
    EXPECT_EQ(r->drawCallsLastFrame(), 2);
    auto f = r->lastFrame();
    expectColor(*f, 2, 5, {255, 0, 0, 255});
    expectColor(*f, 8, 5, {0, 0, 255, 255});
    expectColor(*f, 22, 5, {0, 255, 0, 255});
    expectColor(*f, 28, 5, {0, 0, 255, 255});
    // A quad over one of the other batch stays over it: it cannot join the batch drawn before.
    r->beginFrame({0, 0, 0, 255});
    // Here the quads form a chain, x 0 to 16, 4 to 20 and 10 to 26. Moving green back to the red
    // batch would put it under the blue, which the sample at x 15, where all three overlap, would
    // reveal.
    r->drawQuad(red.get(), rect(0, 0, 16, 10), BlendMode::Normal, nullptr);
    r->drawQuad(blue.get(), rect(4, 0, 16, 10), BlendMode::Normal, nullptr);
    r->drawQuad(green.get(), rect(10, 0, 16, 10), BlendMode::Normal, nullptr);
    r->endFrame();
    EXPECT_EQ(r->drawCallsLastFrame(), 3);
    f = r->lastFrame();
    expectColor(*f, 2, 5, {255, 0, 0, 255});
    expectColor(*f, 7, 5, {0, 0, 255, 255});
    expectColor(*f, 15, 5, {0, 255, 0, 255});
    // Quads under a clip join the batch all the same, and the clip cuts them, upright or turned.
    r->beginFrame({0, 0, 0, 255});
    r->drawQuad(red.get(), rect(0, 0, 10, 10), BlendMode::Normal, nullptr);
    // The clip ends at x 45 and cuts the green quad, 40 to 50, in half: x 42 must be green and x
    // 47 background. A count of one draw means that neither pushing nor popping the clip ended the
    // batch.
    r->pushClip({0, 0, 45, 20});
    r->drawQuad(green.get(), rect(40, 0, 10, 10), BlendMode::Normal, nullptr);
    r->popClip();
    r->drawQuad(red.get(), rect(60, 0, 10, 10), BlendMode::Normal, nullptr);
    r->endFrame();
    EXPECT_EQ(r->drawCallsLastFrame(), 1);
    f = r->lastFrame();
    expectColor(*f, 42, 5, {0, 255, 0, 255});
    expectColor(*f, 47, 5, {0, 0, 0, 255});  // cut away
    expectColor(*f, 65, 5, {255, 0, 0, 255});
    r->beginFrame({0, 0, 0, 255});
    r->drawQuad(red.get(), rect(0, 0, 10, 10), BlendMode::Normal, nullptr);
    r->pushClip({0, 0, 45, 20});
    auto turned = rect(40, 0, 10, 10);
    // Lowering the top right corner makes the top edge slope from (40, 0) to (50, 2), so the quad
    // is no longer a rectangle that could be clipped by trimming its sides. The samples at y 6 lie
    // well below the slope.
    turned[1].y = 2;  // not upright
    r->drawQuad(green.get(), turned, BlendMode::Normal, nullptr);
    r->popClip();
    r->drawQuad(red.get(), rect(60, 0, 10, 10), BlendMode::Normal, nullptr);
    r->endFrame();
    EXPECT_EQ(r->drawCallsLastFrame(), 1);
    f = r->lastFrame();
    expectColor(*f, 42, 6, {0, 255, 0, 255});
    expectColor(*f, 47, 6, {0, 0, 0, 255});
}

// Items side by side, each a frame of one texture, a picture of another over it and a mark of the first over
// that: three batches however many items, and every layer stays over the one below.
TEST(SdlRenderer, LayeredItemsSideBySideDrawInOneBatchPerLayer) {
    auto r = SdlRenderer::createHeadless(80, 20);
    auto atlas = redGreenAtlas();
    auto red = Texture::fromRegion(atlas, {0, 0, 4, 4});
    auto blue = blueRegion();
    r->beginFrame({0, 0, 0, 255});
    for (int i = 0; i < 4; ++i) {
        // Items are 16 wide and start every 20 pixels; the gaps of 4 keep one item's quads clear
        // of the next item's.
        const float x = static_cast<float>(i) * 20;
        r->drawQuad(red.get(), rect(x, 0, 16, 16), BlendMode::Normal, nullptr);
        r->drawQuad(blue.get(), rect(x + 4, 4, 8, 8), BlendMode::Normal, nullptr);
        // The mark has the same root as the frame but lies inside the blue picture, so it cannot
        // join the frames' batch and needs a third one. The marks of all four items then share it.
        r->drawQuad(red.get(), rect(x + 6, 6, 2, 2), BlendMode::Normal, nullptr);
    }
    r->endFrame();
    // Twelve quads, three layers. Drawn strictly in call order they would change texture at almost
    // every quad.
    EXPECT_EQ(r->drawCallsLastFrame(), 3);
    auto f = r->lastFrame();
    for (int i = 0; i < 4; ++i) {
        expectColor(*f, i * 20 + 2, 2, {255, 0, 0, 255});
        expectColor(*f, i * 20 + 10, 10, {0, 0, 255, 255});
        expectColor(*f, i * 20 + 6, 6, {255, 0, 0, 255});
    }
}

// A renderer that keeps copies of textures must notice when the source bytes change, both between
// frames and while quads using the old copy are still waiting to be drawn.
TEST(SdlRenderer, PixelsChangedInPlaceReachTheScreenEvenInTheBatchUnderWay) {
    auto r = SdlRenderer::createHeadless(40, 10);
    auto atlas = redGreenAtlas();
    auto left = Texture::fromRegion(atlas, {0, 0, 4, 4});
    auto right = Texture::fromRegion(atlas, {4, 0, 4, 4});
    // Both regions read from the atlas's pixels, so writing through this reference changes what
    // the right region shows. The atlas must stay alive as long as the reference is used.
    auto& px = *atlas->sharedPixels();
    // Repaints the right half in the given blue, leaving alpha at 255. The markChanged call with
    // the same rectangle is what announces the edit; the bytes are written directly and say
    // nothing by themselves.
    auto paintRight = [&](std::uint8_t blue) {
        for (int y = 0; y < 4; ++y)
            for (int x = 4; x < 8; ++x) {
                auto* p = &px.rgba[(y * 8 + x) * 4];
                p[0] = p[1] = 0;
                p[2] = blue;
            }
        px.markChanged(4, 0, 4, 4);
    };
    // This frame makes the renderer take its copy of the atlas while the right half is still
    // green, so the next one tests a stale copy and not a first upload.
    r->beginFrame({0, 0, 0, 255});
    r->drawQuad(left.get(), rect(0, 0, 10, 10), BlendMode::Normal, nullptr);
    r->endFrame();
    // As a text field does: a new text is written on the page while the page's batch is pending.
    r->beginFrame({0, 0, 0, 255});
    r->drawQuad(left.get(), rect(0, 0, 10, 10), BlendMode::Normal, nullptr);
    // The left quad is pending at this point. The change has to send it first and then refresh the
    // copy, which the test counts as exactly one Invalidate flush.
    paintRight(255);
    r->drawQuad(right.get(), rect(10, 0, 10, 10), BlendMode::Normal, nullptr);
    r->endFrame();
    auto f = r->lastFrame();
    expectColor(*f, 5, 5, {255, 0, 0, 255});
    expectColor(*f, 15, 5, {0, 0, 255, 255});
    EXPECT_EQ(r->flushReasonsLastFrame()[static_cast<int>(SdlRenderer::FlushReason::Invalidate)], 1);
    // Changes after the copy was made are copied too, once the copy is used again.
    paintRight(100);
    r->beginFrame({0, 0, 0, 255});
    r->drawQuad(right.get(), rect(10, 0, 10, 10), BlendMode::Normal, nullptr);
    r->drawQuad(left.get(), rect(0, 0, 10, 10), BlendMode::Normal, nullptr);
    r->endFrame();
    f = r->lastFrame();
    expectColor(*f, 15, 5, {0, 0, 100, 255});
    expectColor(*f, 5, 5, {255, 0, 0, 255});
    // The edit came before the frame began, with nothing pending, so refreshing the copy costs no
    // extra draw.
    EXPECT_EQ(r->drawCallsLastFrame(), 1);
}

TEST(SdlRenderer, StretchedRegionsOfOneColourAndOfManyDrawAsTheyLook) {
    auto r = SdlRenderer::createHeadless(64, 64);
    auto dim = Texture::solid(4, 4, 0x00000080);  // half-transparent black, as a dialog's dim layer
    auto atlas = redGreenAtlas();
    r->beginFrame({0, 0, 255, 255});
    r->drawQuad(dim.get(), rect(0, 0, 64, 32), BlendMode::Normal, nullptr);
    // The colour of the quad tints it as it tints any texture.
    r->drawQuad(dim.get(), rect(0, 32, 32, 32, {255, 255, 255, 128}), BlendMode::Normal, nullptr);
    r->drawQuad(atlas.get(), rect(32, 32, 32, 32), BlendMode::Normal, nullptr);
    r->endFrame();
    auto f = r->lastFrame();
    // Black at alpha 128 leaves 255 * 127 / 255 = 127 of the blue. Two points far apart are read,
    // as the fill must be even over the whole stretched area.
    expectColor(*f, 10, 10, {0, 0, 127, 255}, 3);
    expectColor(*f, 60, 20, {0, 0, 127, 255}, 3);
    // Texture alpha and quad alpha multiply: 128 * 128 / 255 is about 64, which leaves 255 - 64 =
    // 191 of the blue.
    expectColor(*f, 10, 50, {0, 0, 191, 255}, 3);
    // The atlas is stretched over x 32 to 64 with its colour border at 48, and both samples stay
    // far from it, out of reach of any smoothing.
    expectColor(*f, 36, 50, {255, 0, 0, 255});
    expectColor(*f, 60, 50, {0, 255, 0, 255});
}

TEST(SdlRenderer, HeadlessColourFillsBlendAsSdlsOwnFill) {
    // A background of every kind of pixel, alpha included, then fills over it: clear, half, fractional
    // and clipped, opaque. The frame must hold the bytes SDL's software fill gives over the same pixels.
    constexpr int W = 61, H = 37;
    std::vector<std::uint8_t> px(W * H * 4);
    // The four channels step by 37, 87, 137 and 187 from pixel to pixel. These are odd, so each
    // channel runs through all 256 values before it repeats, and the 2257 pixels cover every value
    // several times.
    for (int i = 0; i < W * H; ++i)
        for (int c = 0; c < 4; ++c)
            px[i * 4 + c] = static_cast<std::uint8_t>((i * (37 + 50 * c) + c * 91) % 256);
    auto background = Texture::fromPixels(W, H, std::move(px));
    struct Fill {
        SDL_FRect rect;
        Color colour;
        bool clipped;
    };
    // The fills cover the whole frame, fractional edges, a fractional start cut by a clip, a strip
    // only 0.4 wide and a fill with alpha 0 that must leave no trace. They overlap, so their order
    // matters and must match in both renderers.
    const Fill fills[] = {{{0, 0, W, H}, {0, 0, 0, 128}, false},
                          {{3.6f, 2.2f, 17.7f, 9.9f}, {200, 100, 50, 77}, false},
                          {{10.5f, 5, 40, 30}, {255, 255, 255, 200}, true},
                          {{40, 20, 0.4f, 9}, {10, 20, 30, 255}, false},
                          {{50, 1, 8, 8}, {90, 90, 90, 0}, false}};
    const SDL_Rect clip{12, 8, 30, 20};

    auto r = SdlRenderer::createHeadless(W, H);
    // Draws the background with or without the fills. It uses BlendMode::None so that the
    // translucent pixels replace the clear colour instead of mixing with it; the empty span gives
    // the background alone.
    auto frame = [&](bool withFills) {
        r->beginFrame({0, 0, 0, 0});
        r->drawQuad(background.get(), rect(0, 0, W, H), BlendMode::None, nullptr);
        for (const Fill& f : withFills ? std::span(fills) : std::span<const Fill>()) {
            if (f.clipped) r->pushClip({float(clip.x), float(clip.y), float(clip.w), float(clip.h)});
            r->drawQuad(nullptr, rect(f.rect.x, f.rect.y, f.rect.w, f.rect.h, f.colour), BlendMode::Normal,
                        nullptr);
            if (f.clipped) r->popClip();
        }
        r->endFrame();
        return r->lastFrame();
    };
    // This frame is read again after the second one has been drawn, so the test relies on
    // lastFrame returning pixels that later frames do not overwrite.
    auto before = frame(false);
    auto after = frame(true);

    // SDL does not copy the pixels here: the surface points into the texture's bytes, which must
    // outlive it. The const_cast is only for SDL's signature, since the surface is just read for
    // the conversion.
    SDL_Surface* given = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(before->pixels().rgba.data()), W, H, 32, W * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(given, nullptr) << SDL_GetError();
    // The conversion makes a surface with memory of its own, so the reference fills draw on a copy
    // and leave the first frame as it was.
    SDL_Surface* target = SDL_ConvertSurfaceFormat(given, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(given);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    for (const Fill& f : fills) {
        // A null rectangle switches clipping off. Without it the clip of the third fill would
        // still apply to the fourth and fifth.
        SDL_RenderSetClipRect(sdl, f.clipped ? &clip : nullptr);
        SDL_SetRenderDrawColor(sdl, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
        SDL_RenderFillRectF(sdl, &f.rect);
    }
    // SDL queues render commands, so the surface may lack the fills until they are flushed. This
    // has to come before its pixels are read.
    SDL_RenderFlush(sdl);
    auto want = textureFromSurface(target, "reference");
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);

    // The loop below indexes both textures with the same coordinates and no range check, so a size
    // mismatch must stop the test here.
    ASSERT_EQ(want->pixels().rgba.size(), after->pixels().rgba.size());
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgba a = at(*after, x, y), b = at(*want, x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) {
                // Only the first five differences are printed, but the count goes on, so the last
                // check gives the full extent.
                if (++differing <= 5)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << a.r << "," << a.g << "," << a.b << ","
                                  << a.a << " against SDL's " << b.r << "," << b.g << "," << b.b << ","
                                  << b.a;
            }
        }
    EXPECT_EQ(differing, 0);
    // The fills changed the frame where they lie.
    EXPECT_NE(at(*after, 1, 1).r, at(*before, 1, 1).r);
}

TEST(SdlRenderer, HeadlessScreenshotShowsColoursClipAndFilter) {
    auto r = SdlRenderer::createHeadless(100, 80);
    auto atlas = redGreenAtlas();
    auto red = Texture::fromRegion(atlas, {0, 0, 4, 4});
    auto green = Texture::fromRegion(atlas, {4, 0, 4, 4});
    const ColorMatrix grey = ColorMatrix::greyscale();

    r->beginFrame({0, 0, 255, 255});
    r->drawQuad(red.get(), rect(0, 0, 20, 20), BlendMode::Normal, nullptr);
    r->drawQuad(green.get(), rect(20, 0, 20, 20), BlendMode::Normal, nullptr);
    r->drawQuad(red.get(), rect(40, 0, 20, 20), BlendMode::Normal, &grey);
    r->drawQuad(nullptr, rect(60, 0, 20, 20, {255, 255, 0, 255}), BlendMode::Normal, nullptr);
    r->drawQuad(nullptr, rect(80, 0, 20, 20, {255, 255, 255, 128}), BlendMode::Normal, nullptr);
    // Nested clips intersect: only x 30..50, y 40..60 gets white.
    r->pushClip({10, 40, 40, 20});
    // The outer clip spans x 10 to 50 and y 40 to 60, this one x 30 to 80 and y 30 to 80. Had it
    // replaced the outer clip, white would show at (60, 50) and (40, 70), which are both sampled
    // below.
    r->pushClip({30, 30, 50, 50});
    r->drawQuad(nullptr, rect(0, 30, 100, 50), BlendMode::Normal, nullptr);
    r->popClip();
    r->popClip();
    r->endFrame();

    const std::string path = tempPath("frame.png");
    r->screenshot(path);
    // Reading the file back through SDL_image checks the written PNG itself, not just the frame in
    // memory.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    auto png = textureFromSurface(loaded, "png");
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    ASSERT_EQ(png->pixels().width, 100);
    ASSERT_EQ(png->pixels().height, 80);

    expectColor(*png, 10, 10, {255, 0, 0, 255});
    expectColor(*png, 30, 10, {0, 255, 0, 255});
    // The greyscale filter weighs red by 0.3086, so pure red becomes 78.69, which rounds to 79 in
    // each channel.
    const int g = static_cast<int>(0.3086f * 255 + 0.5f);
    expectColor(*png, 50, 10, {g, g, g, 255});
    expectColor(*png, 70, 10, {255, 255, 0, 255});
    // White at alpha 128 over blue lifts red and green to 128 and leaves blue at 255.
    expectColor(*png, 90, 10, {128, 128, 255, 255}, 3);
    expectColor(*png, 40, 50, {255, 255, 255, 255});
    expectColor(*png, 20, 50, {0, 0, 255, 255});  // outside the inner clip
    expectColor(*png, 60, 50, {0, 0, 255, 255});  // outside the outer clip
    expectColor(*png, 40, 70, {0, 0, 255, 255});  // below the outer clip
    expectColor(*png, 40, 35, {0, 0, 255, 255});  // above the outer clip
}

TEST(SdlRenderer, ContentScaleMapsPointsToPixelsAndEmptyClipDrawsNothing) {
    // 80 x 40 pixels at scale 2 make a stage of 40 x 20 points; quads and clips are given in
    // points.
    auto r = SdlRenderer::createHeadless(80, 40, 2);
    EXPECT_FLOAT_EQ(r->stageWidth(), 40);
    r->beginFrame({0, 0, 0, 255});
    r->drawQuad(nullptr, rect(10, 5, 10, 10, {255, 0, 0, 255}), BlendMode::Normal, nullptr);
    r->pushClip({0, 0, 5, 5});
    r->pushClip({30, 30, 5, 5});  // no overlap with the outer clip
    r->drawQuad(nullptr, rect(0, 0, 40, 20, {0, 255, 0, 255}), BlendMode::Normal, nullptr);
    r->popClip();
    r->popClip();
    r->endFrame();
    auto f = r->lastFrame();
    // The quad spans points 10 to 20 by 5 to 15, thus pixels 20 to 40 by 10 to 30. The samples lie
    // just inside and just outside those edges.
    expectColor(*f, 21, 11, {255, 0, 0, 255});
    expectColor(*f, 38, 28, {255, 0, 0, 255});
    expectColor(*f, 19, 11, {0, 0, 0, 255});
    expectColor(*f, 41, 11, {0, 0, 0, 255});
    expectColor(*f, 2, 2, {0, 0, 0, 255});
    // The green quad under the empty clip must not merely be invisible: it must not cost a draw
    // call either.
    EXPECT_EQ(r->drawCallsLastFrame(), 1);
}

TEST(SdlRenderer, RenderToTextureGivesStraightAlphaPixelsAndRestoresTheFrame) {
    auto r = SdlRenderer::createHeadless(40, 40);
    r->beginFrame({0, 0, 0, 255});
    // The clip is set before the render to texture, to show that it is still in force for the
    // frame afterwards.
    r->pushClip({0, 0, 20, 40});
    auto flat = r->renderToTexture(10, 10, [](RenderSupport& s) {
        s.drawQuad(nullptr, rect(0, 0, 5, 10, {255, 0, 0, 255}), BlendMode::Normal, nullptr);
        s.drawQuad(nullptr, rect(5, 0, 5, 10, {0, 0, 255, 128}), BlendMode::Normal, nullptr);
    });
    ASSERT_EQ(flat->pixels().width, 10);
    ASSERT_EQ(flat->pixels().height, 10);
    expectColor(*flat, 2, 5, {255, 0, 0, 255});
    // Straight alpha means that blue stays at 255 beside alpha 128. Pixels with the alpha
    // multiplied in would hold 128 here and would come out too dark when drawn again.
    expectColor(*flat, 7, 5, {0, 0, 255, 128}, 3);

    // The outer clip is back in force and the result draws like any texture.
    r->drawQuad(flat.get(), rect(10, 0, 20, 20), BlendMode::Normal, nullptr);
    r->popClip();
    r->endFrame();
    auto f = r->lastFrame();
    // The 10 x 10 result is drawn twice as large over x 10 to 30. Pixel 12 falls in its red half,
    // pixel 25 is cut by the clip at 20, and (12, 30) below it shows that the frame's own
    // background survived.
    expectColor(*f, 12, 10, {255, 0, 0, 255});
    expectColor(*f, 25, 10, {0, 0, 0, 255});
    expectColor(*f, 12, 30, {0, 0, 0, 255});
}

TEST(SdlRenderer, ReleasesGpuCopiesWhenPixelsGoAndFilteredCopiesWhenUnused) {
    auto r = SdlRenderer::createHeadless(16, 16);
    // Larger than the tiny textures that draw as their colour alone.
    auto a = Texture::solid(9, 9, 0xff0000ff);
    auto b = Texture::solid(9, 9, 0x00ff00ff);
    const ColorMatrix grey = ColorMatrix::greyscale();
    r->beginFrame();
    r->drawQuad(a.get(), rect(0, 0, 4, 4), BlendMode::Normal, nullptr);
    r->drawQuad(b.get(), rect(4, 0, 4, 4), BlendMode::Normal, nullptr);
    r->drawQuad(b.get(), rect(8, 0, 4, 4), BlendMode::Normal, &grey);
    r->endFrame();
    // The second texture is drawn both plain and filtered; the filtered version counts in the
    // filter cache and not as a third texture.
    EXPECT_EQ(r->cachedTextureCount(), 2u);
    EXPECT_EQ(r->cachedFilterCount(), 1u);

    // This drops the test's own hold on the pixels while their copy is cached. One further frame,
    // even an empty one, must be enough to release that copy.
    a.reset();
    r->beginFrame();
    r->endFrame();
    EXPECT_EQ(r->cachedTextureCount(), 1u);

    // No filter is used in these frames, so the filtered copy ages out. The plain copy of the
    // second texture stays, since its pixels still exist.
    for (int i = 0; i < SdlRenderer::kFilterCacheFrames; ++i) {
        r->beginFrame();
        r->endFrame();
    }
    EXPECT_EQ(r->cachedFilterCount(), 0u);
    EXPECT_EQ(r->cachedTextureCount(), 1u);
}

// A PNG decoded when first drawn: the software copy then holds its only bytes, and the draws that read
// pixels (a filter, a one-colour region stretched wide, a smoothed stretch) read that copy.
TEST(SdlRenderer, DeferredPixelsAreDecodedForTheirUploadAndNotKeptTwice) {
    // 16 x 8: the left half red, the right half a gradient of green.
    std::vector<std::uint8_t> px(16 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            auto* p = &px[(static_cast<std::size_t>(y) * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[1] = x < 8 ? 0 : static_cast<std::uint8_t>(x * 16);
            p[3] = 255;
        }
    const std::string path = tempPath("deferred.png");
    // The pixels are passed without a move because the last check compares the decoded bytes with
    // them.
    savePng(*Texture::fromPixels(16, 8, px), path);
    std::ifstream in(path, std::ios::binary);
    // The encoded bytes are read into memory here and the file is deleted before the first draw,
    // so decoding must work from those bytes alone.
    auto t = loadTextureDeferred({std::istreambuf_iterator<char>(in), {}}, 1, path);
    std::filesystem::remove(path);
    auto red = Texture::fromRegion(t, {0, 0, 8, 8});
    auto green = Texture::fromRegion(t, {8, 0, 8, 8});

    auto r = SdlRenderer::createHeadless(64, 64);
    r->beginFrame({0, 0, 255, 255});
    r->drawQuad(t.get(), rect(0, 0, 16, 8), BlendMode::Normal, nullptr);
    r->endFrame();
    auto f = r->lastFrame();
    expectColor(*f, 2, 4, {255, 0, 0, 255});
    expectColor(*f, 12, 4, {0, 192, 0, 255});
    EXPECT_TRUE(t->deferredPixels());  // freed once uploaded

    const ColorMatrix grey = ColorMatrix::greyscale();
    r->beginFrame({0, 0, 255, 255});
    r->drawQuad(red.get(), rect(0, 16, 16, 16), BlendMode::Normal, &grey);
    r->drawQuad(red.get(), rect(0, 32, 64, 32), BlendMode::Normal, nullptr);
    // Eight texels become 32 pixels, four for each. Pixel 36 lies near texel 1 of the region and
    // pixel 60 near texel 7, with greens of about 144 and 240.
    r->drawQuad(green.get(), rect(32, 0, 32, 16), BlendMode::Normal, nullptr);
    r->endFrame();
    // These draws needed to read pixels, yet the texture must still be in its deferred state
    // afterwards.
    EXPECT_TRUE(t->deferredPixels());
    f = r->lastFrame();
    const int g = static_cast<int>(0.3086f * 255 + 0.5f);
    expectColor(*f, 8, 24, {g, g, g, 255});
    expectColor(*f, 40, 48, {255, 0, 0, 255});
    // Smoothed four times wider: the gradient rises from left to right.
    EXPECT_LT(at(*f, 36, 8).g, at(*f, 60, 8).g);
    // The red half borders this region in the atlas; any red here would mean that smoothing
    // reached beyond the region's edge.
    EXPECT_EQ(at(*f, 36, 8).r, 0);

    // Asked for again, the pixels decode to the same bytes.
    EXPECT_EQ(t->pixels().rgba, px);
}

// No frame has been ended yet, so there is nothing to save, and the call must throw instead of
// writing a file.
TEST(SdlRenderer, ScreenshotBeforeAnyFrameFails) {
    auto r = SdlRenderer::createHeadless(8, 8);
    EXPECT_THROW(r->screenshot(tempPath("none.png")), Error);
}

TEST(SdlRenderer, InvalidateUploadsChangedPixelsAgain) {
    auto r = SdlRenderer::createHeadless(8, 8);
    auto t = Texture::solid(2, 2, 0xff0000ff);
    r->beginFrame();
    r->drawQuad(t.get(), rect(0, 0, 8, 8), BlendMode::Normal, nullptr);
    r->endFrame();
    expectColor(*r->lastFrame(), 4, 4, {255, 0, 0, 255});

    auto& px = t->sharedPixels()->rgba;
    // The bytes are edited without markChanged, so the explicit invalidate call below has to tell
    // the renderer. Red turns to green by swapping two channels.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = 0;
        px[i + 1] = 255;
    }
    r->beginFrame();
    r->drawQuad(t.get(), rect(0, 0, 8, 8), BlendMode::Normal, nullptr);
    r->invalidate(t->pixels().id);  // also sends the batch that still uses the old copy
    r->drawQuad(t.get(), rect(4, 0, 4, 8), BlendMode::Normal, nullptr);
    r->endFrame();
    auto f = r->lastFrame();
    // The first quad was queued before the invalidate and keeps the old red, while the second,
    // over the right half, shows the new green.
    expectColor(*f, 1, 4, {255, 0, 0, 255});
    expectColor(*f, 6, 4, {0, 255, 0, 255});
}

// The software renderer's own geometry path misreads (or crashes on) regions that lie far into a large
// texture once they are drawn magnified; such a region must still show its own texels only.
TEST(SdlRenderer, RegionsFarIntoALargeAtlasDrawTheirOwnTexels) {
    struct Case {
        const char* name;
        int atlasW, atlasH;
        Rectangle region;
        float w, h;  // drawn size
    } cases[] = {
        {"small tint stretched over the page", 2048, 1204, {1653, 100, 16, 16}, 803, 505},
        {"page-sized picture low in a tall atlas", 2048, 1600, {1, 1000, 803, 505}, 803, 505},
        {"region near the atlas corner", 4096, 300, {3000, 100, 16, 16}, 400, 300},
    };
    for (const auto& c : cases) {
        // Red atlas, the region blue.
        std::vector<std::uint8_t> px(static_cast<std::size_t>(c.atlasW) * c.atlasH * 4);
        for (int y = 0; y < c.atlasH; ++y)
            for (int x = 0; x < c.atlasW; ++x) {
                // Testing the texel's centre keeps the region's edges unambiguous: for a region 16
                // wide from 1653, texel 1668 is inside at 1668.5 and texel 1669 outside at 1669.5.
                const bool in = c.region.contains({x + 0.5f, y + 0.5f});
                auto* p = &px[(static_cast<std::size_t>(y) * c.atlasW + x) * 4];
                p[0] = in ? 0 : 255;
                p[1] = 0;
                p[2] = in ? 255 : 0;
                p[3] = 255;
            }
        auto atlas = Texture::fromPixels(c.atlasW, c.atlasH, std::move(px));
        auto region = Texture::fromRegion(atlas, c.region);
        auto r = SdlRenderer::createHeadless(820, 520);
        r->beginFrame({0, 0, 0, 255});
        r->drawQuad(region.get(), rect(0, 0, c.w, c.h), BlendMode::Normal, nullptr);
        r->endFrame();
        auto f = r->lastFrame();
        int wrong = 0;
        // Every third pixel is tested, keeping 4 pixels away from the edges. The region is pure
        // blue and everything round it pure red, so noticeable red or weak blue means texels from
        // outside the region.
        for (int y = 4; y < c.h - 4; y += 3)
            for (int x = 4; x < c.w - 4; x += 3)
                if (at(*f, x, y).r > 40 || at(*f, x, y).b < 200) ++wrong;
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(SdlRenderer, MirroredAndTintedQuadsKeepTheirLook) {
    auto r = SdlRenderer::createHeadless(40, 40);
    auto atlas = redGreenAtlas();  // left red, right green
    r->beginFrame({0, 0, 0, 255});
    // Mirrored: right edge first, so green shows on the left.
    r->drawQuad(atlas.get(),
                {Vertex{20, 0, 0, 0}, Vertex{0, 0, 1, 0}, Vertex{20, 10, 0, 1}, Vertex{0, 10, 1, 1}},
                BlendMode::Normal, nullptr);
    // Upside down and half transparent over black.
    const Color half{255, 255, 255, 128};
    // The first two corners carry the top of the texture but lie at y 30, the lower edge. Left and
    // right are not swapped, so red stays on the left, and alpha 128 over black gives 128.
    r->drawQuad(atlas.get(),
                {Vertex{0, 30, 0, 0, half}, Vertex{20, 30, 1, 0, half}, Vertex{0, 20, 0, 1, half},
                 Vertex{20, 20, 1, 1, half}},
                BlendMode::Normal, nullptr);
    r->endFrame();
    auto f = r->lastFrame();
    expectColor(*f, 3, 5, {0, 255, 0, 255});
    expectColor(*f, 17, 5, {255, 0, 0, 255});
    expectColor(*f, 3, 25, {128, 0, 0, 255}, 3);
    expectColor(*f, 17, 25, {0, 128, 0, 255}, 3);
}

TEST(SdlRenderer, SmoothingPicksNearestOrBlendedTexels) {
    auto atlas = redGreenAtlas();  // 8 x 4: left red, right green
    // Each mode gets a new renderer, so that no texture state left from one can affect the other.
    for (const Smoothing s : {Smoothing::None, Smoothing::Bilinear}) {
        auto r = SdlRenderer::createHeadless(80, 20);
        r->beginFrame({0, 0, 0, 255});
        r->drawQuad(atlas.get(), rect(0, 0, 80, 20), BlendMode::Normal, nullptr, s);
        // The same texture again in the default way, in a batch of its own.
        r->drawQuad(atlas.get(), rect(0, 0, 1, 1), BlendMode::Add, nullptr);
        r->endFrame();
        auto f = r->lastFrame();
        // Just left of the red-green border: pure red when sampled nearest, part green when blended.
        const Rgba px = at(*f, 38, 10);
        if (s == Smoothing::None) {
            expectColor(*f, 38, 10, {255, 0, 0, 255});
        } else {
            // A texel is 10 pixels wide, so the centre of pixel 38 lies at 3.85 texels, between
            // the centres of red texel 3 at 3.5 and green texel 4 at 4.5. Blending gives about 35%
            // green, 89, and 65% red, 166, both well above 40.
            EXPECT_GT(px.g, 40) << "blended";
            EXPECT_GT(px.r, 40) << "blended";
        }
    }
}
