#include "engine/ui/ListLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
std::vector<std::size_t> visible(const ListLayout& l, Rectangle r) {
    std::vector<std::size_t> out;
    l.itemsIn(r, out);
    return out;
}
}  // namespace

TEST(ListLayout, VerticalStacksItemsWithGapAndPadding) {
    ListLayout l;
    l.verticalGap = 2;
    l.paddingTop = 5;
    l.paddingBottom = 7;
    l.paddingLeft = 3;
    l.update(10, 100, 50, 80, 10);
    EXPECT_EQ(l.itemRect(0), (Rectangle{3, 5, 80, 10}));
    EXPECT_EQ(l.itemRect(3), (Rectangle{3, 41, 80, 10}));
    EXPECT_FLOAT_EQ(l.contentHeight(), 5 + 10 * 10 + 9 * 2 + 7);
    // The view from 40 to 90 meets items 2 (29..39 is out), 3 (41..51) through 7 (89..99).
    EXPECT_EQ(visible(l, {0, 40, 100, 50}), (std::vector<std::size_t>{3, 4, 5, 6, 7}));
    // An area inside a gap meets nothing.
    EXPECT_TRUE(visible(l, {0, 39.5f, 100, 1}).empty());
}

TEST(ListLayout, TiledRowsWrapToTheViewWidthAndAlign) {
    ListLayout l;
    l.type = LayoutType::TiledRows;
    l.useSquareTiles = false;
    l.horizontalGap = 5;
    l.verticalGap = 18;
    // The server list: tiles of 357 x 69, two per row in 720.
    l.update(5, 720, 300, 357, 69);
    EXPECT_EQ(l.itemRect(1), (Rectangle{362, 0, 357, 69}));
    EXPECT_EQ(l.itemRect(4), (Rectangle{0, 174, 357, 69}));
    EXPECT_FLOAT_EQ(l.contentHeight(), 3 * 69 + 2 * 18);
    l.horizontalAlign = HorizontalAlign::Center;
    l.update(5, 800, 300, 357, 69);
    EXPECT_FLOAT_EQ(l.itemRect(0).x, (800 - 719) / 2.f);
    // Square tiles take the larger side.
    l.useSquareTiles = true;
    l.horizontalAlign = HorizontalAlign::Left;
    l.update(3, 100, 100, 20, 30);
    EXPECT_EQ(l.itemRect(1), (Rectangle{35, 0, 30, 30}));
}

TEST(ListLayout, BottomAlignedShortContentSitsAtTheBottom) {
    ListLayout l;
    l.type = LayoutType::TiledRows;
    l.useSquareTiles = false;
    l.verticalGap = 1;
    l.paddingBottom = 4;
    l.verticalAlign = VerticalAlign::Bottom;
    l.update(2, 738, 455, 738, 35);
    // content = 35 + 1 + 35 + 4 = 75; the last row ends 4 above the bottom.
    EXPECT_FLOAT_EQ(l.itemRect(1).bottom(), 455 - 4);
    EXPECT_FLOAT_EQ(l.itemRect(0).y, 455 - 75);
    l.update(20, 738, 455, 738, 35);
    EXPECT_FLOAT_EQ(l.itemRect(0).y, 0);
    EXPECT_FLOAT_EQ(l.contentHeight(), 20 * 35 + 19 + 4);
}

TEST(ListLayout, TiledColumnsWithHorizontalPagingFillOnePagePerView) {
    ListLayout l;
    l.type = LayoutType::TiledColumns;
    l.useSquareTiles = false;
    l.paging = Paging::Horizontal;
    l.horizontalGap = 10;
    // 2 rows of 40 in 100; 3 columns of 90 (+10) in 300: 6 per page.
    l.update(14, 300, 100, 90, 40);
    EXPECT_EQ(l.pageCount(), 3u);
    EXPECT_FLOAT_EQ(l.contentWidth(), 900);
    EXPECT_EQ(l.itemRect(1), (Rectangle{0, 40, 90, 40}));
    EXPECT_EQ(l.itemRect(2), (Rectangle{100, 0, 90, 40}));
    EXPECT_EQ(l.itemRect(6), (Rectangle{300, 0, 90, 40}));
    EXPECT_EQ(l.pageOfItem(13), 2u);
    // Half-way between pages 0 and 1: columns 1 and 2 of page 0 (100..290), columns 0 and 1 of page 1.
    EXPECT_EQ(visible(l, {150, 0, 300, 100}), (std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(visible(l, {195, 0, 100, 100}), (std::vector<std::size_t>{4, 5}));
}

TEST(ListLayout, TiledRowsWithVerticalPagingAndDegenerateSizes) {
    ListLayout l;
    l.type = LayoutType::TiledRows;
    l.useSquareTiles = false;
    l.paging = Paging::Vertical;
    l.update(7, 100, 100, 50, 50);  // 4 per page
    EXPECT_EQ(l.pageCount(), 2u);
    EXPECT_EQ(l.itemRect(5), (Rectangle{50, 100, 50, 50}));
    EXPECT_FLOAT_EQ(l.contentHeight(), 200);
    // Zero-sized items and views never divide by zero nor make everything visible.
    ListLayout z;
    z.update(1000, 0, 0, 0, 0);
    EXPECT_LE(visible(z, {0, 0, 10, 10}).size(), 10u);
    z.update(0, 100, 100, 10, 10);
    EXPECT_TRUE(visible(z, {0, 0, 100, 100}).empty());
}
