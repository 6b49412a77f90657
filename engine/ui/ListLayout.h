#pragma once
#include <cstddef>
#include <vector>

#include "engine/geom/Rectangle.h"

namespace engine {

enum class LayoutType { Vertical, Horizontal, TiledRows, TiledColumns };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class Paging { None, Horizontal, Vertical };

// Places uniform items of a virtualised list. Vertical and Horizontal are one column / one row; tiled rows
// fill rows left to right, tiled columns fill columns top to bottom. With paging, tiled layouts lay one
// view-sized grid per page, pages side by side (horizontal) or stacked (vertical). Content smaller than
// the view is placed by the alignments. Call update() before the queries.
class ListLayout {
public:
    LayoutType type = LayoutType::Vertical;
    float horizontalGap = 0;
    float verticalGap = 0;
    float paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Paging paging = Paging::None;
    // Tiles take the larger of the item's width and height both ways.
    bool useSquareTiles = true;

    void setGap(float gap) { horizontalGap = verticalGap = gap; }
    void setPadding(float p) { paddingTop = paddingRight = paddingBottom = paddingLeft = p; }

    // The settings above are equal (the computed placement is not compared).
    bool sameSettings(const ListLayout& o) const;

    void update(std::size_t count, float viewWidth, float viewHeight, float itemWidth, float itemHeight);

    float contentWidth() const { return contentWidth_; }
    float contentHeight() const { return contentHeight_; }
    // Pages along the paging axis (1 without paging or items).
    std::size_t pageCount() const;
    // Index of the page that holds an item (0 without paging).
    std::size_t pageOfItem(std::size_t index) const;
    // Content coordinates.
    Rectangle itemRect(std::size_t index) const;
    // Indices of the items whose tiles meet `area` (content coordinates), ascending.
    void itemsIn(const Rectangle& area, std::vector<std::size_t>& out) const;

private:
    bool tiledPages() const {
        return paging != Paging::None && (type == LayoutType::TiledRows || type == LayoutType::TiledColumns);
    }
    bool rowMajor() const { return type == LayoutType::Vertical || type == LayoutType::TiledRows; }
    std::size_t itemsOnPage(std::size_t page) const;
    Rectangle pageRect(std::size_t page) const;
    // Top-left corner of the first tile of a page, in content coordinates.
    void pageOrigin(std::size_t page, float& x, float& y) const;

    std::size_t count_ = 0;
    float viewWidth_ = 0, viewHeight_ = 0;
    float tileWidth_ = 1, tileHeight_ = 1;
    std::size_t cols_ = 1, rows_ = 1;  // per page when paged, else the whole grid
    std::size_t perPage_ = 1;
    std::size_t pages_ = 1;
    float contentWidth_ = 0, contentHeight_ = 0;
};

}  // namespace engine
