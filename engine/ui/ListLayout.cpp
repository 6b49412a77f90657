/*
 * Computes where equally sized tiles go without storing anything per item. update() turns the
 * settings, view and item size into columns, rows, pages and content size, and the queries work
 * from those numbers. pageOrigin places the grid of one page, and both itemRect and itemsIn build
 * on it, so they agree on every tile's place. After a setting changes, update() must run again
 * before the queries.
 */
#include "engine/ui/ListLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

// List::setLayout returns early when this is true, so a new setting must be compared here or a
// change to it alone is ignored.
bool ListLayout::sameSettings(const ListLayout& o) const {
    return type == o.type && horizontalGap == o.horizontalGap && verticalGap == o.verticalGap &&
           paddingTop == o.paddingTop && paddingRight == o.paddingRight && paddingBottom == o.paddingBottom &&
           paddingLeft == o.paddingLeft && horizontalAlign == o.horizontalAlign &&
           verticalAlign == o.verticalAlign && paging == o.paging && useSquareTiles == o.useSquareTiles;
}

namespace {

std::size_t fitCount(float available, float tile, float gap) {
    if (available <= 0) return 1;
    // n tiles have only n - 1 gaps, so one gap is added to the space: 320 with tiles of 100 and a
    // gap of 10 gives 330 / 110 = 3, not 2.
    auto n = static_cast<std::size_t>(std::floor((available + gap) / (tile + gap)));
    // At least 1, because the counts serve as divisors later.
    return std::max<std::size_t>(1, n);
}

float alignFactor(HorizontalAlign a) {
    return a == HorizontalAlign::Left ? 0.f : a == HorizontalAlign::Center ? 0.5f : 1.f;
}
float alignFactor(VerticalAlign a) {
    return a == VerticalAlign::Top ? 0.f : a == VerticalAlign::Middle ? 0.5f : 1.f;
}

float extent(std::size_t n, float tile, float gap) {
    // The test for 0 also keeps the unsigned n - 1 from wrapping.
    return n == 0 ? 0 : static_cast<float>(n) * tile + static_cast<float>(n - 1) * gap;
}

}  // namespace

void ListLayout::update(std::size_t count, float viewWidth, float viewHeight, float itemWidth,
                        float itemHeight) {
    count_ = count;
    viewWidth_ = std::max(0.f, viewWidth);
    viewHeight_ = std::max(0.f, viewHeight);
    tileWidth_ = itemWidth;
    tileHeight_ = itemHeight;
    if (useSquareTiles && (type == LayoutType::TiledRows || type == LayoutType::TiledColumns))
        tileWidth_ = tileHeight_ = std::max(itemWidth, itemHeight);
    // A zero-sized tile would make every item visible at once.
    tileWidth_ = std::max(tileWidth_, 1.f);
    tileHeight_ = std::max(tileHeight_, 1.f);

    float availW = viewWidth_ - paddingLeft - paddingRight;
    float availH = viewHeight_ - paddingTop - paddingBottom;
    if (tiledPages()) {
        cols_ = fitCount(availW, tileWidth_, horizontalGap);
        rows_ = fitCount(availH, tileHeight_, verticalGap);
        perPage_ = cols_ * rows_;
        // Rounds up: 3 columns by 2 rows hold 6, so 14 items need (14 + 5) / 6 = 3 pages. The
        // content is whole pages long, even when the last one is partly filled.
        pages_ = std::max<std::size_t>(1, (count_ + perPage_ - 1) / perPage_);
        contentWidth_ = paging == Paging::Horizontal ? static_cast<float>(pages_) * viewWidth_ : viewWidth_;
        contentHeight_ = paging == Paging::Vertical ? static_cast<float>(pages_) * viewHeight_ : viewHeight_;
        return;
    }
    if (type == LayoutType::Vertical) {
        cols_ = 1;
        // This is 0 for an empty list, which is fine because row-major layouts divide by cols_
        // only; Horizontal mirrors this with cols_.
        rows_ = count_;
    } else if (type == LayoutType::Horizontal) {
        rows_ = 1;
        cols_ = count_;
    } else if (type == LayoutType::TiledRows) {
        cols_ = fitCount(availW, tileWidth_, horizontalGap);
        rows_ = (count_ + cols_ - 1) / cols_;
    } else {
        rows_ = fitCount(availH, tileHeight_, verticalGap);
        cols_ = (count_ + rows_ - 1) / rows_;
    }
    perPage_ = std::max<std::size_t>(1, count_);
    pages_ = 1;
    // Only filled columns count towards the width: 2 items in a grid 5 columns wide give the width
    // of 2 columns.
    std::size_t usedCols = rowMajor() ? std::min(cols_, count_) : cols_;
    std::size_t usedRows = rowMajor() ? rows_ : std::min(rows_, count_);
    if (type == LayoutType::Vertical) usedCols = 1;
    if (type == LayoutType::Horizontal) usedRows = 1;
    contentWidth_ = paddingLeft + paddingRight + extent(usedCols, tileWidth_, horizontalGap);
    contentHeight_ = paddingTop + paddingBottom + extent(usedRows, tileHeight_, verticalGap);
}

std::size_t ListLayout::pageCount() const {
    if (tiledPages()) return pages_;
    if (paging == Paging::Horizontal && viewWidth_ > 0)
        return std::max<std::size_t>(1,
                                     static_cast<std::size_t>(std::ceil(contentWidth_ / viewWidth_ - 1e-4f)));
    if (paging == Paging::Vertical && viewHeight_ > 0)
        return std::max<std::size_t>(
            1, static_cast<std::size_t>(std::ceil(contentHeight_ / viewHeight_ - 1e-4f)));
    return 1;
}

std::size_t ListLayout::pageOfItem(std::size_t index) const {
    if (tiledPages()) return index / perPage_;
    if (paging == Paging::None) return 0;
    // Without a grid per page, an item belongs to the page where it starts: a row at 250 in a view
    // of 200 is on page 1, even if it reaches into the next.
    Rectangle r = itemRect(index);
    float pos = paging == Paging::Horizontal ? r.x : r.y;
    float view = paging == Paging::Horizontal ? viewWidth_ : viewHeight_;
    return view > 0 ? static_cast<std::size_t>(std::max(0.f, std::floor(pos / view))) : 0;
}

std::size_t ListLayout::itemsOnPage(std::size_t page) const {
    if (!tiledPages()) return count_;
    std::size_t first = page * perPage_;
    // With 14 items and 6 per page, page 2 holds 2 and page 3 holds 0.
    return first >= count_ ? 0 : std::min(perPage_, count_ - first);
}

Rectangle ListLayout::pageRect(std::size_t page) const {
    if (!tiledPages())
        return {0, 0, std::max(contentWidth_, viewWidth_), std::max(contentHeight_, viewHeight_)};
    auto p = static_cast<float>(page);
    if (paging == Paging::Horizontal) return {p * viewWidth_, 0, viewWidth_, viewHeight_};
    return {0, p * viewHeight_, viewWidth_, viewHeight_};
}

void ListLayout::pageOrigin(std::size_t page, float& x, float& y) const {
    Rectangle pr = pageRect(page);
    // Uses this page's own items, so a partly filled last page is aligned by what it holds.
    std::size_t n = itemsOnPage(page);
    std::size_t usedCols, usedRows;
    if (rowMajor()) {
        usedCols = std::min(cols_, n);
        usedRows = (n + cols_ - 1) / cols_;
    } else {
        usedRows = std::min(rows_, n);
        usedCols = (n + rows_ - 1) / rows_;
    }
    float gridW = extent(usedCols, tileWidth_, horizontalGap);
    float gridH = extent(usedRows, tileHeight_, verticalGap);
    float spareW = pr.width - paddingLeft - paddingRight - gridW;
    float spareH = pr.height - paddingTop - paddingBottom - gridH;
    x = pr.x + paddingLeft + std::max(0.f, spareW) * alignFactor(horizontalAlign);
    // Two rows of 50 at the bottom of a 300 high view leave 200 spare and start at y = 200.
    // Content larger than the view has no spare room and starts at the padding.
    y = pr.y + paddingTop + std::max(0.f, spareH) * alignFactor(verticalAlign);
}

Rectangle ListLayout::itemRect(std::size_t index) const {
    std::size_t page = tiledPages() ? index / perPage_ : 0;
    // Place within the page: with 3 columns and 6 items per page, index 10 is on page 1 with k =
    // 4, so column 1, row 1.
    std::size_t k = index - page * perPage_;
    std::size_t col, row;
    if (rowMajor()) {
        col = k % cols_;
        row = k / cols_;
    } else {
        row = k % rows_;
        col = k / rows_;
    }
    float x, y;
    pageOrigin(page, x, y);
    return {x + static_cast<float>(col) * (tileWidth_ + horizontalGap),
            y + static_cast<float>(row) * (tileHeight_ + verticalGap), tileWidth_, tileHeight_};
}

void ListLayout::itemsIn(const Rectangle& area, std::vector<std::size_t>& out) const {
    out.clear();
    if (count_ == 0 || area.width <= 0 || area.height <= 0) return;
    std::size_t firstPage = 0, lastPage = 0;
    if (tiledPages()) {
        float from = paging == Paging::Horizontal ? area.left() : area.top();
        float to = paging == Paging::Horizontal ? area.right() : area.bottom();
        float view = paging == Paging::Horizontal ? viewWidth_ : viewHeight_;
        if (view <= 0) view = 1;
        firstPage = static_cast<std::size_t>(std::max(0.f, std::floor(from / view)));
        // An area ending exactly on a page edge leaves out the next page: 320 to 640 with a view
        // of 320 gives page 1 only.
        lastPage = static_cast<std::size_t>(std::max(0.f, std::ceil(to / view) - 1));
        // For an area beyond the last page firstPage stays larger than this, and the loop does not
        // run.
        lastPage = std::min(lastPage, pages_ - 1);
    }
    const float strideX = tileWidth_ + horizontalGap, strideY = tileHeight_ + verticalGap;
    for (std::size_t page = firstPage; page <= lastPage; ++page) {
        std::size_t n = itemsOnPage(page);
        if (n == 0) continue;
        std::size_t cols = rowMajor() ? std::min(cols_, n) : (n + rows_ - 1) / rows_;
        std::size_t rows = rowMajor() ? (n + cols_ - 1) / cols_ : std::min(rows_, n);
        float ox, oy;
        pageOrigin(page, ox, oy);
        // Tiles meeting the area: index c covers [o + c*stride, o + c*stride + tile).
        auto range = [](float from, float to, float origin, float stride, float tile, std::size_t limit,
                        std::size_t& first, std::size_t& last) {
            // The small offsets leave out tiles that only touch an edge. With origin 0, stride 60
            // and tile 50, the area 110 to 180 gives 2 for both ends: tile 1 ends at 110 and tile
            // 3 starts at 180.
            float a = std::ceil((from - origin - tile) / stride + 1e-4f);
            float b = std::ceil((to - origin) / stride - 1e-4f) - 1;
            a = std::max(a, 0.f);
            b = std::min(b, static_cast<float>(limit) - 1);
            // Compared as floats, since b can be negative and must not reach the unsigned cast.
            if (b < a) return false;
            first = static_cast<std::size_t>(a);
            last = static_cast<std::size_t>(b);
            return true;
        };
        std::size_t c0, c1, r0, r1;
        if (!range(area.left(), area.right(), ox, strideX, tileWidth_, cols, c0, c1)) continue;
        if (!range(area.top(), area.bottom(), oy, strideY, tileHeight_, rows, r0, r1)) continue;
        std::size_t base = page * perPage_;
        if (rowMajor()) {
            for (std::size_t r = r0; r <= r1; ++r)
                for (std::size_t c = c0; c <= c1; ++c) {
                    std::size_t k = r * cols_ + c;
                    // The last row may be partly filled: 7 items in 3 columns have only k = 6 in
                    // row 2, so 7 and 8 are skipped.
                    if (k < n) out.push_back(base + k);
                }
        } else {
            // Columns form the outer loop here because indices run down each column; this keeps
            // the output ascending.
            for (std::size_t c = c0; c <= c1; ++c)
                for (std::size_t r = r0; r <= r1; ++r) {
                    std::size_t k = c * rows_ + r;
                    if (k < n) out.push_back(base + k);
                }
        }
    }
}

}  // namespace engine
