#include "engine/assets/AtlasPages.h"

#include <algorithm>
#include <cstring>

namespace engine {

Ptr<Texture> AtlasPages::place(const Ptr<Texture>& image) {
    if (!image) return nullptr;
    // Its size without decoding: a large image keeps its own texture, decoded when first drawn.
    const int w = image->pixelBuffer()->width, h = image->pixelBuffer()->height;
    // Only whole, unframed root textures: a region's coordinates would no longer match its parent.
    const Rectangle r = image->rootPixelRect();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || image->frame() || image->rotated() || r.x != 0 ||
        r.y != 0 || static_cast<int>(r.width) != w || static_cast<int>(r.height) != h)
        return nullptr;
    Page* page = nullptr;
    for (Page& p : pages_) {
        if (p.root->scale() != image->scale()) continue;
        if (p.x + w > kPageSide) {
            p.x = kGap + 4;
            p.y += p.rowHeight + kGap;
            p.rowHeight = 0;
        }
        if (p.y + h <= kPageSide) {
            page = &p;
            break;
        }
    }
    if (!page) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPageSide) * kPageSide * 4, 0);
        // A white block in the corner; its middle texel is the page's white texel.
        for (int y = 0; y < 4; ++y)
            std::fill_n(rgba.begin() + static_cast<std::ptrdiff_t>(y) * kPageSide * 4, 4 * 4, 0xff);
        Page p;
        p.root = Texture::fromPixels(kPageSide, kPageSide, std::move(rgba), image->scale());
        p.root->sharedPixels()->whiteX = 1;
        p.root->sharedPixels()->whiteY = 1;
        p.x = 4 + kGap;
        pages_.push_back(std::move(p));
        page = &pages_.back();
    }
    const PixelBuffer& from = image->pixels();
    PixelBuffer& to = *page->root->sharedPixels();
    for (int y = 0; y < h; ++y)
        std::memcpy(&to.rgba[(static_cast<std::size_t>(page->y + y) * kPageSide + page->x) * 4],
                    &from.rgba[static_cast<std::size_t>(y) * w * 4], static_cast<std::size_t>(w) * 4);
    to.markChanged(page->x, page->y, w, h);
    const float s = image->scale();
    auto region = Texture::fromRegion(
        page->root, Rectangle{static_cast<float>(page->x) / s, static_cast<float>(page->y) / s,
                              static_cast<float>(w) / s, static_cast<float>(h) / s});
    region->setName(image->name());
    page->x += w + kGap;
    page->rowHeight = std::max(page->rowHeight, h);
    return region;
}

}  // namespace engine
