#include "engine/text/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/SdlRenderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TtfFont.h"

#include <SDL_ttf.h>

using namespace engine;

namespace {

const char* kFont = R"(<font>
  <info face="Tiny" size="10"/>
  <common lineHeight="12" base="9"/>
  <chars>
    <char id="65" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4"/>
  </chars>
</font>)";

struct Pixel {
    int r, g, b, a;
};
Pixel pixelAt(const PixelBuffer& p, int x, int y) {
    const auto* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {q[0], q[1], q[2], q[3]};
}

// Sum of the colour channels over the opaque-ish pixels of a column range (of a text's own region, which
// may lie on a shared page).
Pixel inkIn(const Texture& t, int x0, int x1) {
    Pixel sum{0, 0, 0, 0};
    const PixelBuffer px = t.regionPixels();
    for (int y = 0; y < px.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            auto p = pixelAt(px, x, y);
            if (p.a < 128) continue;
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
            ++sum.a;
        }
    }
    return sum;
}

class TextFieldTest : public ::testing::Test {
protected:
    Ptr<FontRegistry> fonts = std::make_shared<FontRegistry>();
    TextFormat format(float size = 20) {
        TextFormat f;
        f.size = size;
        f.hAlign = HAlign::Left;
        f.vAlign = VAlign::Top;
        return f;
    }
};

TEST_F(TextFieldTest, WidthAndHeightAreTheBox) {
    auto tf = TextField::create(fonts, 100, 30, "Hello", format());
    EXPECT_FLOAT_EQ(tf->width(), 100);
    tf->setWidth(200);
    tf->setHeight(40);
    EXPECT_FLOAT_EQ(tf->boxWidth(), 200);
    EXPECT_FLOAT_EQ(tf->boxHeight(), 40);
    EXPECT_FLOAT_EQ(tf->scaleX(), 1);
    EXPECT_FLOAT_EQ(tf->width(), 200);
    tf->setScaleX(2);
    EXPECT_FLOAT_EQ(tf->width(), 400);
    tf->setWidth(100);
    EXPECT_FLOAT_EQ(tf->boxWidth(), 50);
    EXPECT_TRUE(tf->hitTest({10, 10}));
    EXPECT_FALSE(tf->hitTest({10, 45}));
}

TEST_F(TextFieldTest, TextBoundsFollowAlignment) {
    auto tf = TextField::create(fonts, 300, 100, "Hi", format());
    const auto left = tf->textBounds();
    EXPECT_FLOAT_EQ(left.x, 0);
    EXPECT_FLOAT_EQ(left.y, 0);
    EXPECT_GT(left.width, 0);
    tf->setHAlign(HAlign::Right);
    tf->setVAlign(VAlign::Bottom);
    EXPECT_FLOAT_EQ(tf->textBounds().right(), 300);
    EXPECT_FLOAT_EQ(tf->textBounds().bottom(), 100);
    tf->setHAlign(HAlign::Center);
    tf->setVAlign(VAlign::Center);
    // Centred by the advances; the bounds take in the glyphs' overhang too.
    EXPECT_NEAR(tf->textBounds().x, (300 - left.width) / 2, 1);
    EXPECT_NEAR(tf->textBounds().y, (100 - left.height) / 2, 1);
}

TEST_F(TextFieldTest, MultilineWrapsAndAutoScaleShrinks) {
    auto tf = TextField::create(fonts, 120, 200, "one two three four five six", format());
    EXPECT_EQ(tf->numLines(), 1u);
    tf->setMultiline(true);
    EXPECT_GT(tf->numLines(), 2u);
    EXPECT_LE(tf->textBounds().width, 120);

    auto fit = TextField::create(fonts, 60, 30, "a rather long title", format(24));
    fit->setAutoScale(true);
    EXPECT_LT(fit->usedFontSize(), 24);
    EXPECT_LE(fit->textBounds().width, 60);
    // A single line shrinks anyway; wrapped text keeps its size without autoScale.
    fit->setAutoScale(false);
    EXPECT_LT(fit->usedFontSize(), 24);
    fit->setMultiline(true);
    EXPECT_FLOAT_EQ(fit->usedFontSize(), 24);
}

TEST_F(TextFieldTest, TtfTextureIsCachedUntilTextOrFormatChange) {
    auto f = format();
    f.color = 0xff0000;
    auto tf = TextField::create(fonts, 200, 40, "MMM", f);
    auto tex = tf->ttfTexture();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tf->ttfTexture(), tex);
    tf->setText("MMM");
    EXPECT_EQ(tf->ttfTexture(), tex);
    auto ink = inkIn(*tex, 0, static_cast<int>(tex->regionWidth()));
    ASSERT_GT(ink.a, 0);
    EXPECT_GT(ink.r / ink.a, 200);
    EXPECT_LT(ink.b / ink.a, 50);
    tf->setColor(0x0000ff);
    auto blue = tf->ttfTexture();
    EXPECT_NE(blue, tex);
    tf->setText("");
    EXPECT_EQ(tf->ttfTexture(), nullptr);
}

TEST_F(TextFieldTest, MarkupColoursRunsAndEscapedTextStaysLiteral) {
    auto tf = TextField::create(
        fonts, 400, 40, "<font color=\"#ff0000\">MMMM</font><font color=\"#0000ff\">MMMM</font>", format());
    auto tex = tf->ttfTexture();
    ASSERT_TRUE(tex);
    const int w = static_cast<int>(tex->regionWidth());
    auto left = inkIn(*tex, 0, w / 2 - 2), right = inkIn(*tex, w / 2 + 2, w);
    EXPECT_GT(left.r, left.b);
    EXPECT_GT(right.b, right.r);

    auto literal =
        TextField::create(fonts, 400, 40, escapeMarkup("<font color=\"#ff0000\">x</font>"), format());
    std::u32string shown;
    for (auto& g : literal->layout().lines[0].glyphs) shown += g.codepoint;
    EXPECT_EQ(TextLayout::encodeUtf8(shown), "<font color=\"#ff0000\">x</font>");
    literal->setMarkupEnabled(false);
    literal->setText("<font color=\"#ff0000\">x</font>");
    EXPECT_EQ(literal->layout().lines[0].glyphs.size(), 30u);
}

TEST_F(TextFieldTest, TtfTextDrawsHeadless) {
    auto renderer = SdlRenderer::createHeadless(200, 50);
    auto tf = TextField::create(fonts, 200, 50, "MMMM", format(30));
    tf->setColor(0x00ff00);
    renderer->beginFrame({0, 0, 0, 255});
    tf->render(*renderer, RenderState{});
    renderer->endFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    auto frame = renderer->lastFrame();
    auto ink = inkIn(*frame, 0, static_cast<int>(tf->textBounds().right()));
    EXPECT_GT(ink.g, 0);
    EXPECT_EQ(inkIn(*frame, 150, 200).g, 0);
}

// Total coverage of a TTF rendering: equal for two renderings exactly when neither cuts a glyph.
long coverage(const Texture* t) {
    long sum = 0;
    if (!t) return sum;
    const PixelBuffer px = t->regionPixels();
    for (std::size_t i = 3; i < px.rgba.size(); i += 4) sum += px.rgba[i];
    return sum;
}

// SDL_ttf's pen over a string drifts from the glyph metrics by up to a pixel a glyph: a line fitted to its
// box by those metrics still shows whole, as much ink as the font's own rendering of the string.
TEST_F(TextFieldTest, ALineShowsAllTheInkTheFontDraws) {
    for (const char* text : {"To the map", "To the dungeons", "To the arena", "Fight again"}) {
        TextFormat f = format(28);
        f.hAlign = HAlign::Center;
        f.vAlign = VAlign::Center;
        // A result button's caption box.
        auto field = TextField::create(fonts, 158, 64, text, f);
        const auto* ttf = dynamic_cast<const TtfFont*>(field->font().get());
        ASSERT_TRUE(ttf);
        SDL_Surface* own =
            TTF_RenderUTF8_Blended(ttf->handle(field->usedFontSize()), text, SDL_Color{255, 255, 255, 255});
        ASSERT_TRUE(own);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(own, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(own);
        long expected = 0;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                expected += static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
        SDL_FreeSurface(rgba);
        EXPECT_EQ(coverage(field->ttfTexture().get()), expected) << text;
    }
}

TEST_F(TextFieldTest, TextTooLargeForItsFieldIsShrunkAndDrawnWhole) {
    struct Case {
        const char* text;
        float w, h, size;
        HAlign align;
    };
    for (auto c : {Case{"Wrong account or password", 380, 30, 28, HAlign::Center},
                   Case{"Please enter your account", 300, 44, 28, HAlign::Left},
                   Case{"newbie@example.com", 200, 30, 28, HAlign::Center},
                   Case{"Town", 50, 30, 36, HAlign::Right}, Case{"Wide", 120, 60, 28, HAlign::Center}}) {
        TextFormat f = format(c.size);
        f.hAlign = c.align;
        f.vAlign = VAlign::Center;
        auto boxed = TextField::create(fonts, c.w, c.h, c.text, f);
        EXPECT_LE(boxed->usedFontSize(), c.size) << c.text;
        for (const auto& line : boxed->layout().lines) {
            EXPECT_GE(line.inkLeft, 0) << c.text;
            EXPECT_GE(line.inkTop, 0) << c.text;
            EXPECT_LE(line.inkRight, c.w) << c.text;
            EXPECT_LE(line.inkBottom, c.h) << c.text;
        }
        // The same text at the size used, in a box that cuts nothing.
        f.size = boxed->usedFontSize();
        f.hAlign = HAlign::Center;
        auto free = TextField::create(fonts, 2000, 400, c.text, f);
        EXPECT_FLOAT_EQ(free->usedFontSize(), f.size);
        EXPECT_GT(coverage(free->ttfTexture().get()), 0) << c.text;
        EXPECT_EQ(coverage(boxed->ttfTexture().get()), coverage(free->ttfTexture().get())) << c.text;
    }
}

// The last inked column of a TTF rendering, -1 for none.
int lastInkedColumn(const Texture& t) {
    const PixelBuffer px = t.regionPixels();
    int last = -1;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if (pixelAt(px, x, y).a > 0) last = std::max(last, x);
    return last;
}

TEST_F(TextFieldTest, PairsThatAFontKernsAreDrawnWhole) {
    // Button captions that begin with a pair the font's table kerns tightly ("Ta", "To").
    for (const char* text : {"Take", "Take all", "To the arena", "Tavern"}) {
        auto tf = TextField::create(fonts, 186, 70, text, format(28));
        const auto t = tf->ttfTexture();
        ASSERT_TRUE(t) << text;
        // The last glyph's edge is drawn, with the blank margin kept after it.
        EXPECT_LT(lastInkedColumn(*t), static_cast<int>(t->width()) - 1) << text;
    }
}

TEST_F(TextFieldTest, FontRegisteredLaterTakesOver) {
    auto f = format(10);
    f.font = "Tiny";
    auto tf = TextField::create(fonts, 100, 20, "AA", f);
    EXPECT_TRUE(tf->ttfTexture()) << "the default TTF font stands in";
    fonts->registerFont("Tiny", BitmapFont::fromXml(Texture::solid(16, 16, 0xffffffff), kFont));
    EXPECT_EQ(tf->ttfTexture(), nullptr);
    EXPECT_FLOAT_EQ(tf->layout().lines[0].width, 20);
    fonts->unregister("Tiny");
    EXPECT_TRUE(tf->ttfTexture());
}

TEST_F(TextFieldTest, BitmapTextIsOneQuadPerGlyphInOneBatch) {
    // The glyph texture: an 8x10 white block.
    auto texture = Texture::solid(16, 16, 0xffffffff);
    auto tiny = BitmapFont::fromXml(texture, kFont);
    fonts->registerFont("Tiny", tiny);
    auto f = format(10);
    f.font = "Tiny";
    f.color = 0xff0000;
    auto tf = TextField::create(fonts, 100, 20, "AA A", f);
    EXPECT_EQ(tf->ttfTexture(), nullptr);
    auto renderer = SdlRenderer::createHeadless(100, 20);
    renderer->beginFrame({0, 0, 0, 255});
    tf->render(*renderer, RenderState{});
    renderer->endFrame();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
    auto frame = renderer->lastFrame();
    // Glyphs at pen 0, 10 and 24, each drawn at +1, +2 and 8 wide, 10 high.
    for (int x : {1, 8, 11, 18, 25, 32}) {
        auto p = pixelAt(frame->pixels(), x, 5);
        EXPECT_GT(p.r, 200) << x;
        EXPECT_LT(p.g, 50) << x;
    }
    for (int x : {0, 9, 20, 23, 33}) EXPECT_LT(pixelAt(frame->pixels(), x, 5).r, 50) << x;
    EXPECT_LT(pixelAt(frame->pixels(), 4, 1).r, 50);  // above the y offset
}

}  // namespace

// Chinese text in the Latin default face draws from the CJK fallback: real, distinct glyphs drawn whole
// and on the line's baseline, where a registry without the fallback draws one box for every character.
TEST_F(TextFieldTest, GlyphsTheMainFaceLacksDrawFromTheFallbackFace) {
    ASSERT_TRUE(std::filesystem::is_regular_file(FontRegistry::kDefaultFallback));
    auto boxes = std::make_shared<FontRegistry>();
    boxes->setFallbackPath("");
    auto pixelsOf = [&](const Ptr<FontRegistry>& reg, const char* text) {
        auto tf = TextField::create(reg, 200, 40, text, format(24));
        auto tex = tf->ttfTexture();
        return tex ? tex->pixels().rgba : std::vector<std::uint8_t>{};
    };
    EXPECT_TRUE(fonts->font("")->hasGlyph(U'你'));
    EXPECT_FALSE(boxes->font("")->hasGlyph(U'你'));
    EXPECT_GT(fonts->font("")->advance(U'你', 24), 0);
    EXPECT_EQ(pixelsOf(boxes, "你"), pixelsOf(boxes, "好"));
    EXPECT_NE(pixelsOf(fonts, "你"), pixelsOf(fonts, "好"));

    // Drawn whole: as much ink as the fallback face gives as a main face.
    auto cjkMain =
        std::make_shared<FontRegistry>(FontRegistry::kDefaultFallback, FontRegistry::kDefaultFallback);
    auto viaFallback = TextField::create(fonts, 200, 40, "请输入数量", format(24));
    auto direct = TextField::create(cjkMain, 200, 40, "请输入数量", format(24));
    EXPECT_GT(coverage(direct->ttfTexture().get()), 0);
    EXPECT_EQ(coverage(viaFallback->ttfTexture().get()), coverage(direct->ttfTexture().get()));

    // On the baseline: the ideograph's ink and the Latin letter's overlap in height.
    auto mixed = TextField::create(fonts, 200, 40, "H中", format(24));
    const auto& line = mixed->layout().lines.at(0);
    ASSERT_EQ(line.glyphs.size(), 2u);
    const auto h = mixed->font()->ink(U'H', 24), zh = mixed->font()->ink(U'中', 24);
    EXPECT_LT(zh.top, h.bottom);
    EXPECT_GT(zh.bottom, h.top);
    EXPECT_LE(zh.bottom, mixed->font()->lineHeight(24) + 4);
}
