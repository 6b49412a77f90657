/*
 * Checks how rendered texts are packed as sub-regions of shared page textures and how their room
 * is reclaimed. A placed text is a texture whose region lies on a page, so the tests compare
 * shared pixels to tell whether two texts share a page, and root rectangles to tell where on it
 * they lie. Letting go of a text's last pointer is what frees its place, which is why the tests
 * reset or clear pointers before they look at page count and used area. The later tests reach the
 * same atlas through text fields, and through an art texture adopted as a page.
 */
#include "engine/text/TextAtlas.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"

using namespace engine;

namespace {

// Builds tightly packed RGBA rows, w * h * 4 bytes with no padding, the size that place() expects
// for a w by h text.
std::vector<std::uint8_t> filled(int w, int h, std::array<std::uint8_t, 4> rgba) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) std::copy(rgba.begin(), rgba.end(), px.begin() + i);
    return px;
}

// Returns ints rather than bytes, so a failed comparison prints numbers and not characters. The
// coordinates are not checked and must lie inside the buffer.
std::array<int, 4> at(const PixelBuffer& p, int x, int y) {
    const auto* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {q[0], q[1], q[2], q[3]};
}

}  // namespace

TEST(TextAtlas, TextsShareAPageWithoutOverlapAndKeepTheirPixels) {
    TextAtlas atlas(128);
    auto red = atlas.place(30, 10, filled(30, 10, {255, 0, 0, 255}));
    auto blue = atlas.place(20, 12, filled(20, 12, {0, 0, 255, 128}));
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(atlas.pageCount(), 1u);
    EXPECT_EQ(red->sharedPixels(), blue->sharedPixels()) << "one texture for both";
    EXPECT_FLOAT_EQ(red->width(), 30);
    EXPECT_FLOAT_EQ(blue->height(), 12);
    EXPECT_TRUE(red->rootPixelRect().intersection(blue->rootPixelRect()).isEmpty());

    const PixelBuffer r = red->regionPixels();
    EXPECT_EQ(at(r, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(at(r, 29, 9), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(at(blue->regionPixels(), 19, 11), (std::array<int, 4>{0, 0, 255, 128}));
    // Transparent just right of and below a text, so smooth sampling reads nothing of a neighbour.
    const PixelBuffer& page = red->pixels();
    // right() and bottom() lie one past the region: a text 30 wide at x has its last column at x +
    // 29, so x + 30 is the first pixel that is not its own.
    const Rectangle rr = red->rootPixelRect();
    EXPECT_EQ(at(page, static_cast<int>(rr.right()), static_cast<int>(rr.y))[3], 0);
    EXPECT_EQ(at(page, static_cast<int>(rr.x), static_cast<int>(rr.bottom()))[3], 0);
    // The white texel that quads without a texture are drawn from.
    ASSERT_GE(page.whiteX, 0);
    EXPECT_EQ(at(page, page.whiteX, page.whiteY), (std::array<int, 4>{255, 255, 255, 255}));
    // White one pixel further on both axes too, so the white spot is more than a single texel.
    EXPECT_EQ(at(page, page.whiteX + 1, page.whiteY + 1), (std::array<int, 4>{255, 255, 255, 255}));
}

TEST(TextAtlas, PlacesComeBackWhenTextsGoAndFullPagesOpenNewOnes) {
    TextAtlas atlas(128);
    EXPECT_EQ(atlas.place(200, 10, filled(200, 10, {1, 1, 1, 1})), nullptr) << "wider than a page";
    // A 4x4 text needs 64 bytes and gets 48. Wrong data throws, while a text too wide for a page
    // gives null.
    EXPECT_THROW(atlas.place(4, 4, filled(3, 4, {})), Error);

    std::vector<Ptr<Texture>> texts;
    for (int i = 0; i < 40; ++i) texts.push_back(atlas.place(60, 20, filled(60, 20, {9, 9, 9, 255})));
    // At 61x21 a 128 page takes 2 columns of 6 rows, 12 texts at most, so 40 texts need at least
    // four pages.
    EXPECT_GT(atlas.pageCount(), 1u) << "40 texts of 61x21 do not fit on one 128 page";
    // Position and page are noted now, since the pointer is null after the reset below.
    const Rectangle first = texts.front()->rootPixelRect();
    const auto firstPage = texts.front()->sharedPixels();

    // A text gone gives its place to the next one of its size.
    texts.front().reset();
    auto again = atlas.place(60, 20, filled(60, 20, {7, 7, 7, 255}));
    EXPECT_EQ(again->sharedPixels(), firstPage);
    EXPECT_FLOAT_EQ(again->rootPixelRect().x, first.x);
    EXPECT_FLOAT_EQ(again->rootPixelRect().y, first.y);
    EXPECT_EQ(at(again->regionPixels(), 0, 0), (std::array<int, 4>{7, 7, 7, 255}));

    // Every text gone: the pages left empty are dropped, the first stays, nothing is held.
    texts.clear();
    // This text is held outside the vector, so it must go as well before the used area can reach
    // 0.
    again.reset();
    EXPECT_EQ(atlas.pageCount(), 1u);
    EXPECT_EQ(atlas.usedArea(), 0u);
}

TEST(TextAtlas, AFieldWhoseTextChangesEveryFrameStaysOnOnePage) {
    auto fonts = std::make_shared<FontRegistry>();
    TextFormat f;
    f.size = 18;
    auto counter = TextField::create(fonts, 300, 30, "", f);
    auto label = TextField::create(fonts, 300, 30, "Gold", f);
    ASSERT_TRUE(label->ttfTexture());
    std::size_t most = 0;
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 1 to 17 and digits from 0 to 9, so the same text returns only after 170
        // frames and neighbouring frames always differ.
        counter->setText(std::string(static_cast<std::size_t>(1 + i % 17), static_cast<char>('0' + i % 10)));
        // Asking for the texture inside the loop makes sure each text has its place before the
        // used area is read.
        ASSERT_TRUE(counter->ttfTexture());
        most = std::max(most, fonts->textAtlas().usedArea());
    }
    EXPECT_EQ(fonts->textAtlas().pageCount(), 1u);
    EXPECT_LT(most, 2u * 300 * 40) << "only the label and the counter's latest text are held";
    EXPECT_EQ(counter->ttfTexture()->sharedPixels(), label->ttfTexture()->sharedPixels());
}

TEST(TextAtlas, AnArtAtlasGivesTheRoomBelowItsArtToTexts) {
    // 64 rows of art over 64 rows of room.
    auto art = Texture::fromPixels(128, 128, filled(128, 128, {0, 200, 0, 255}));
    TextAtlas atlas(64);
    // Rows from 64 down are open to texts; the art above must stay untouched.
    atlas.adoptPage(art, 64);
    auto text = atlas.place(100, 20, filled(100, 20, {255, 0, 0, 255}));
    ASSERT_TRUE(text) << "wider than a page of its own, but the art atlas has room";
    EXPECT_EQ(text->sharedPixels(), art->sharedPixels());
    EXPECT_GE(text->rootPixelRect().y, 64);
    const PixelBuffer& px = art->pixels();
    EXPECT_EQ(at(px, 10, 10), (std::array<int, 4>{0, 200, 0, 255})) << "the art is left as it was";
    EXPECT_EQ(at(px, px.whiteX, px.whiteY), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_GE(px.whiteY, 64);
    EXPECT_EQ(at(text->regionPixels(), 50, 10), (std::array<int, 4>{255, 0, 0, 255}));
    text.reset();
    EXPECT_EQ(atlas.pageCount(), 1u) << "the art page is kept when its texts are gone";
    // Starting at row 120 would leave only 8 of the 128 rows.
    EXPECT_THROW(atlas.adoptPage(art, 120), Error) << "no room";
}
