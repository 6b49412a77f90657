#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

namespace engine {

// Shared pages for rendered text, so that the texts of a screen are regions of one texture and draw in
// one batch. Texts are packed on shelves (rows of one height); the place of a text is free again as soon
// as the last reference to its texture goes, and the next text of about its height takes it. A new page
// opens when none has room; a page left empty is dropped (the first is kept). Every page has a white
// block (its white texel) for quads without a texture drawn in the same batch.
class TextAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;
    explicit TextAtlas(int pageSize = kDefaultPageSize);

    // Takes the rows from `top` down of a root texture of one pixel per point (an art atlas with room left
    // below its art) as the first page: texts and that art then draw in one batch. The page is kept.
    void adoptPage(const Ptr<Texture>& root, int top);

    // A texture of `rgba` (w x h straight-alpha pixels) on a page, or null when it is larger than a page.
    Ptr<Texture> place(int w, int h, const std::vector<std::uint8_t>& rgba);

    int pageSize() const;
    std::size_t pageCount() const;
    // Pixels held by the texts alive (their padding included).
    std::size_t usedArea() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
