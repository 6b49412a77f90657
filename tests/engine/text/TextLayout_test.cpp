/*
 * Checks text layout by exact numbers, using a tiny bitmap font whose metrics are small enough to
 * work out by hand. A descriptor and a blank texture make a font, the layout call turns text runs,
 * a format and a box into lines of positioned glyphs, and the tests compare pens, ink edges,
 * bounds and the size finally used. Metrics scale by size over the native 10, so most expected
 * values are plain products. The last tests cover UTF-8 conversion, wrapping with a TTF face, and
 * how the registry picks a font for a name.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/core/Error.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontRegistry.h"

using namespace engine;

namespace {

// A tiny font on a 64x32 texture: native size 10, line height 12.
// 'A' advance 8, 'V' advance 7 with kerning A->V -2, 'i' advance 3, space advance 4.
const char* kFont = R"(<font>
  <info face="Tiny" size="10"/>
  <common lineHeight="12" base="9"/>
  <pages><page id="0" file="tiny.png"/></pages>
  <chars count="4">
    <char id="65" x="0" y="0" width="7" height="9" xoffset="1" yoffset="2" xadvance="8" page="0"/>
    <char id="86" x="8" y="0" width="7" height="9" xoffset="0" yoffset="2" xadvance="7" page="0"/>
    <char id="105" x="16" y="0" width="2" height="9" xoffset="1" yoffset="1" xadvance="3" page="0"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="86" amount="-2"/></kernings>
</font>)";

// The texture is plain white because only the metrics matter here, but it must be large enough to
// contain every glyph rectangle of the descriptor.
Ptr<BitmapFont> tinyFont() {
    return BitmapFont::fromXml(Texture::solid(64, 32, 0xffffffff), kFont, "tiny.fnt");
}

// Left and top alignment put the first pen at 0, so the expected positions are sums of advances
// alone.
TextFormat leftTop(float size = 10) {
    TextFormat f;
    f.size = size;
    f.hAlign = HAlign::Left;
    f.vAlign = VAlign::Top;
    return f;
}

// Rebuilds each line from its laid out glyphs, not from the source text, so spaces dropped at a
// wrap and line break characters do not show up.
std::vector<std::string> lineTexts(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (auto& l : r.lines) {
        std::u32string s;
        for (auto& g : l.glyphs) s += g.codepoint;
        out.push_back(TextLayout::encodeUtf8(s));
    }
    return out;
}

}  // namespace

TEST(BitmapFontLayout, GlyphPositionsFollowAdvanceAndKerning) {
    auto font = tinyFont();
    auto r = TextLayout::layout({{"AVi A", 0}}, *font, leftTop(), 200, 50);
    ASSERT_EQ(r.lines.size(), 1u);
    const auto& g = r.lines[0].glyphs;
    ASSERT_EQ(g.size(), 5u);
    EXPECT_FLOAT_EQ(g[0].x, 0);
    EXPECT_FLOAT_EQ(g[1].x, 6);   // 8 - 2 kerning
    EXPECT_FLOAT_EQ(g[2].x, 13);  // + 7
    EXPECT_FLOAT_EQ(g[3].x, 16);  // + 3
    EXPECT_FLOAT_EQ(g[4].x, 20);  // + 4
    // The last A starts at 20 and advances 8; the width counts its whole advance.
    EXPECT_FLOAT_EQ(r.lines[0].width, 28);
    EXPECT_FLOAT_EQ(r.lineHeight, 12);

    TextFormat noKerning = leftTop();
    noKerning.kerning = false;
    EXPECT_FLOAT_EQ(TextLayout::layout({{"AV", 0}}, *font, noKerning, 200, 50).lines[0].glyphs[1].x, 8);

    // Size 20 doubles every metric.
    auto big = TextLayout::layout({{"AV", 0}}, *font, leftTop(20), 200, 50);
    EXPECT_FLOAT_EQ(big.lines[0].glyphs[1].x, 12);
    EXPECT_FLOAT_EQ(big.lineHeight, 24);
    const auto* a = font->glyph(U'A');
    ASSERT_TRUE(a && a->texture);
    EXPECT_FLOAT_EQ(a->xOffset, 1);
    // A space is a known glyph with an advance but nothing to draw, whereas a character absent
    // from the descriptor gives no glyph at all.
    EXPECT_EQ(font->glyph(U' ')->texture, nullptr);
    EXPECT_EQ(font->glyph(U'Z'), nullptr);
}

TEST(BitmapFontLayout, AlignmentOffsets) {
    auto font = tinyFont();  // "AA" is 16 wide, one line 12 high
    struct Case {
        HAlign h;
        VAlign v;
        float x, y;
    };
    // Spare room is 100 - 16 = 84 across and 50 - 12 = 38 down; centring takes half of each, 42
    // and 19.
    for (auto c : {Case{HAlign::Left, VAlign::Top, 0, 0}, Case{HAlign::Center, VAlign::Center, 42, 19},
                   Case{HAlign::Right, VAlign::Bottom, 84, 38}}) {
        TextFormat f = leftTop();
        f.hAlign = c.h;
        f.vAlign = c.v;
        auto r = TextLayout::layout({{"AA", 0}}, *font, f, 100, 50);
        EXPECT_FLOAT_EQ(r.lines[0].x, c.x);
        EXPECT_FLOAT_EQ(r.lines[0].y, c.y);
        EXPECT_FLOAT_EQ(r.bounds.x, c.x);
        EXPECT_FLOAT_EQ(r.bounds.y, c.y);
        // The bounds take in the full advances and line height: the ink itself only runs from x 1
        // to 16 and is 9 high.
        EXPECT_FLOAT_EQ(r.bounds.width, 16);
        EXPECT_FLOAT_EQ(r.bounds.height, 12);
    }
}

TEST(BitmapFontLayout, WrapsAtSpacesAndBreaksLongWords) {
    auto font = tinyFont();  // A = 8, space = 4
    TextFormat f = leftTop();
    f.multiline = true;
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // In "A  AAA" the first A and two spaces take 16, so the 24 wide word moves to the next line
    // and the spaces vanish. Being wider than 20 by itself, it is then broken into AA and A. A
    // "\r\n" counts as one break, and a break at the very end opens an empty line.
    for (const auto& c : std::vector<Case>{
             {"AA AA", 20, {"AA", "AA"}},       // 16 + 4 + 16 > 20
             {"AA AA", 36, {"AA AA"}},          // exactly 36
             {"AAAAA", 20, {"AA", "AA", "A"}},  // no space: broken inside the word
             {"A  AAA", 20, {"A", "AA", "A"}},  // spaces at the wrap are dropped
             {"AA\nA", 200, {"AA", "A"}},
             {"A\r\nA\rA", 200, {"A", "A", "A"}},
             {"AA\n", 200, {"AA", ""}},
             {"A", 2, {"A"}},  // a glyph wider than the box stays alone
         }) {
        auto r = TextLayout::layout({{c.text, 0}}, *font, f, c.width, 500);
        EXPECT_EQ(lineTexts(r), c.lines) << c.text << " in " << c.width;
    }
    f.multiline = false;
    // Without multiline the 36 wide text is neither wrapped nor cut; it stays one line with its
    // space.
    EXPECT_EQ(lineTexts(TextLayout::layout({{"AA AA", 0}}, *font, f, 20, 500)),
              (std::vector<std::string>{"AA AA"}));
}

TEST(BitmapFontLayout, AutoScaleShrinksUntilItFits) {
    auto font = tinyFont();
    TextFormat f = leftTop(20);  // "AAAA" at 20 is 64 wide
    f.autoScale = true;
    auto r = TextLayout::layout({{"AAAA", 0}}, *font, f, 40, 50);
    // Size 12.5 would be exactly 40 wide, so getting 12 shows that sizes are tried in whole steps.
    EXPECT_FLOAT_EQ(r.size, 12);  // 4 * 8 * 12/10 = 38.4 <= 40; 13 gives 41.6
    EXPECT_LE(r.lines[0].width, 40);
    // A single line shrinks to fit whole without autoScale as well.
    f.autoScale = false;
    EXPECT_FLOAT_EQ(TextLayout::layout({{"AAAA", 0}}, *font, f, 40, 50).size, 12);
    // And for a box lower than its glyphs (ink 9 high at size 10), moved inside it.
    auto low = TextLayout::layout({{"A", 0}}, *font, leftTop(20), 100, 9);
    // At size 20 the ink is 18 high; size 11 still gives 9.9 and size 10 gives 9. The line height
    // of 12 exceeds the box, so only ink counts, and the glyph's y offset of 2 is taken back to
    // start the ink at 0.
    EXPECT_FLOAT_EQ(low.size, 10);
    EXPECT_FLOAT_EQ(low.lines[0].inkTop, 0);
    EXPECT_FLOAT_EQ(low.lines[0].inkBottom, 9);
    // A box of no size leaves the size alone (it shows nothing anyway).
    EXPECT_FLOAT_EQ(TextLayout::layout({{"AAAA", 0}}, *font, f, 0, 0).size, 20);

    // Multiline: a word is shrunk to fit rather than broken, as long as some size fits.
    TextFormat wrap = leftTop(10);
    wrap.multiline = true;
    // Without autoScale wrapped text keeps size 10, where the word is 32 wide, so it has to be
    // broken.
    EXPECT_EQ(lineTexts(TextLayout::layout({{"AAAA", 0}}, *font, wrap, 20, 100)),
              (std::vector<std::string>{"AA", "AA"}));
    wrap.autoScale = true;
    auto shrunk = TextLayout::layout({{"AAAA", 0}}, *font, wrap, 20, 100);
    EXPECT_EQ(lineTexts(shrunk), (std::vector<std::string>{"AAAA"}));
    EXPECT_FLOAT_EQ(shrunk.size, 6);  // 4 * 8 * 0.6 = 19.2; size 7 gives 22.4
    // No size fits a word unbroken (at size 1 it is 3.2 wide): words are broken then.
    auto broken = TextLayout::layout({{"AAAA AAAA", 0}}, *font, wrap, 2, 100);
    EXPECT_EQ(broken.lines.size(), 8u);
    // Once words may break, one letter must still fit: A is 1.6 wide at size 2 and 2.4 at size 3.
    // Two letters need 3.2, so each of the eight gets its own line.
    EXPECT_FLOAT_EQ(broken.size, 2);
}

TEST(BitmapFontLayout, GlyphOverhangStaysInsideTheBox) {
    // 'W' draws 3 units left of its pen and 3 right of its advance.
    const char* overhanging = R"(<font><info face="Wide" size="10"/><common lineHeight="12" base="9"/>
      <chars><char id="87" x="0" y="0" width="14" height="9" xoffset="-3" yoffset="2" xadvance="8"/></chars>
      </font>)";
    auto font = BitmapFont::fromXml(Texture::solid(64, 32, 0xffffffff), overhanging, "wide.fnt");
    struct Case {
        HAlign align;
        float boxWidth, inkLeft;
    };
    // The ink of "WW" spans -3 to 19 around advances of 16. Left alignment is pushed right by 3 to
    // start at 0, and right alignment is pulled back so the ink ends at 40, starting at 18.
    // Centring puts the pen at 12, hence ink from 9, with no correction needed.
    for (auto c : {Case{HAlign::Left, 40, 0}, Case{HAlign::Right, 40, 18}, Case{HAlign::Center, 40, 9}}) {
        TextFormat f = leftTop();
        f.hAlign = c.align;
        auto r = TextLayout::layout({{"WW", 0}}, *font, f, c.boxWidth, 20);
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_FLOAT_EQ(r.size, 10);
        EXPECT_FLOAT_EQ(r.lines[0].inkLeft, c.inkLeft);
        EXPECT_FLOAT_EQ(r.lines[0].inkRight, c.inkLeft + 22);  // 8 + 14
        EXPECT_GE(r.bounds.x, 0);
        EXPECT_LE(r.bounds.right(), c.boxWidth);
    }
    // Ink 22 wide in a box of 20: shrunk until the ink fits, not merely the advances (16).
    auto r = TextLayout::layout({{"WW", 0}}, *font, leftTop(), 20, 20);
    // 22 * 0.9 = 19.8 fits in 20.
    EXPECT_FLOAT_EQ(r.size, 9);
    EXPECT_GE(r.lines[0].inkLeft, 0);
    EXPECT_LE(r.lines[0].inkRight, 20);
}

TEST(BitmapFont, MalformedDescriptorsAreErrors) {
    auto tex = Texture::solid(16, 16, 0xffffffff);
    // In order: a wrong root element, a glyph reaching x 20 on a 16 wide texture, a page beyond
    // the single one supplied, a coordinate that is not a finite number, and XML cut off midway.
    // Each must surface as the engine's Error.
    for (const char* xml :
         {"<nofont/>", "<font><chars><char id='65' x='10' y='0' width='10' height='4'/></chars></font>",
          "<font><chars><char id='65' x='0' y='0' width='2' height='2' page='1'/></chars></font>",
          "<font><chars><char id='65' x='nan' y='0' width='2' height='2'/></chars></font>", "<font><chars"}) {
        EXPECT_THROW(BitmapFont::fromXml(tex, xml, "bad.fnt"), Error) << xml;
    }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(TextLayout::decodeUtf8("a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80"),
              (std::u32string{U'a', 0xe9, 0x4e2d, 0x1f600}));
    // The literal is split because a hex escape takes in every hex digit that follows, and 'a' is
    // one.
    EXPECT_EQ(TextLayout::decodeUtf8("\xff"
                                     "a"),
              (std::u32string{0xfffd, U'a'}));
    // A sequence cut short by the end of the text gives one replacement character, not one per
    // byte.
    EXPECT_EQ(TextLayout::decodeUtf8("a\xe4\xb8"), (std::u32string{U'a', 0xfffd}));
    EXPECT_EQ(TextLayout::decodeUtf8("\xc0\xaf"), (std::u32string{0xfffd}));  // overlong
    // A lead byte without its continuation bytes is replaced alone; the letters after it are kept.
    EXPECT_EQ(TextLayout::decodeUtf8("\xe4"
                                     "ab"),
              (std::u32string{0xfffd, U'a', U'b'}));
    // One character for each UTF-8 length, from one byte to four.
    const std::u32string all{U'x', 0xe9, 0x4e2d, 0x1f600};
    EXPECT_EQ(TextLayout::decodeUtf8(TextLayout::encodeUtf8(all)), all);
}

TEST(TtfLayout, WrappingWithTheDefaultFont) {
    FontRegistry fonts;
    auto font = fonts.font("no such font");
    const float space = font->advance(U' ', 20);
    // Widths are taken from the font itself, so the cases hold whatever face is the default. Four
    // letters have three kerned pairs between them.
    const float word = font->advance(U'M', 20) * 4 + font->kerning(U'M', U'M', 20) * 3;
    ASSERT_GT(space, 0);
    ASSERT_GT(word, 0);
    TextFormat f = leftTop(20);
    f.multiline = true;
    struct Case {
        float width;
        std::size_t lines;
    };
    // "MMMM MMMM MMMM": three words of width `word`.
    for (auto c : {Case{word * 3 + space * 2 + 1, 1}, Case{word * 2 + space + 1, 2}, Case{word + 1, 3},
                   Case{word / 2 + 1, 6}}) {
        auto r = TextLayout::layout({{"MMMM MMMM MMMM", 0}}, *font, f, c.width, 1000);
        EXPECT_EQ(r.lines.size(), c.lines) << "width " << c.width;
        for (auto& l : r.lines) EXPECT_LE(l.width, c.width);
    }
    // Multi-byte text wraps by characters, never inside a UTF-8 sequence.
    auto cjk = TextLayout::layout({{"\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad", 0}}, *font, f,
                                  font->advance(0x4e2d, 20) * 2 + 1, 1000);
    EXPECT_EQ(lineTexts(cjk),
              (std::vector<std::string>{"\xe4\xb8\xad\xe4\xb8\xad", "\xe4\xb8\xad\xe4\xb8\xad"}));
    EXPECT_GT(font->lineHeight(20), font->lineHeight(10));
}

TEST(FontRegistry, RegisteredFontsAndDefaults) {
    FontRegistry fonts;
    auto tiny = tinyFont();
    fonts.registerFont("Tiny", tiny);
    EXPECT_EQ(fonts.font("Tiny"), tiny);
    // A registered font is returned for bold requests too, while unknown names get separate
    // regular and bold defaults.
    EXPECT_EQ(fonts.font("Tiny", true), tiny);
    auto regular = fonts.font("Unknown");
    auto bold = fonts.font("Unknown", true);
    EXPECT_NE(regular, bold);
    EXPECT_EQ(fonts.font("Other"), regular);
    EXPECT_GT(bold->advance(U'M', 20), 0);
    fonts.unregister("Tiny");
    // Unregistering brings back the very default instance handed out before, not a new one.
    EXPECT_EQ(fonts.font("Tiny"), regular);
    // Construction stands outside the throw check: bad paths are reported only when a font is
    // first asked for.
    FontRegistry broken("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    EXPECT_THROW(broken.font("x"), Error);
}
