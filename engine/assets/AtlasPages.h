#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

namespace engine {

// Shared pages for small atlas images: each image is copied onto a page and served as a region of it, so
// that quads from several small atlases (one figure each, one effect each) draw in one batch. Each page
// keeps a white texel for quads without a texture. Rows are filled left to right, top to bottom.
class AtlasPages {
public:
    static constexpr int kPageSide = 1024;
    // Larger images keep their own texture.
    static constexpr int kMaxSide = 256;

    // The image as a region of a page (same size and scale, same pixels), or null when it is too large or
    // not a whole root texture. The page's bytes change in place, noted for the renderer.
    Ptr<Texture> place(const Ptr<Texture>& image);
    std::size_t pageCount() const { return pages_.size(); }
    void clear() { pages_.clear(); }

private:
    struct Page {
        Ptr<Texture> root;
        int x = 0, y = 0, rowHeight = 0;
    };
    static constexpr int kGap = 2;  // transparent pixels between images, against smoothing across them
    std::vector<Page> pages_;
};

}  // namespace engine
