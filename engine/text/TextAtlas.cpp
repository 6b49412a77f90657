#include "engine/text/TextAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Error.h"

namespace engine {
namespace {

// The white block in the top-left corner, then a transparent row and column.
constexpr int kWhite = 4;
constexpr int kFirstShelf = kWhite + 1;
// A transparent row and column right of and below every text, so that smooth sampling at its edge reads
// nothing of its neighbours.
constexpr int kPad = 1;
// Shelf heights are rounded up to this, so that texts of nearly one height share shelves.
constexpr int kShelfStep = 4;

struct Span {
    int x = 0, w = 0;
};

struct Shelf {
    int y = 0, h = 0;
    std::vector<Span> free;  // in x order, never touching
    int live = 0;
};

}  // namespace

struct TextAtlas::State {
    struct Page {
        Ptr<Texture> root;
        int width = 0, height = 0;
        std::vector<Shelf> shelves;  // in y order
        int firstY = kFirstShelf;
        int nextY = kFirstShelf;
        int live = 0;
        bool kept = false;
    };
    int size = kDefaultPageSize;
    std::vector<std::shared_ptr<Page>> pages;
    std::size_t used = 0;

    std::shared_ptr<Page> newPage() {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4, 0);
        for (int y = 0; y < kWhite; ++y)
            std::fill_n(&px[static_cast<std::size_t>(y) * size * 4], kWhite * 4, std::uint8_t{255});
        auto page = std::make_shared<Page>();
        page->root = Texture::fromPixels(size, size, std::move(px));
        page->width = page->height = size;
        auto& pixels = *page->root->sharedPixels();
        pixels.whiteX = 1;
        pixels.whiteY = 1;
        pages.push_back(page);
        return page;
    }

    // Takes w x h (padding included) from a span of the shelf when one is wide enough; x of the place.
    static int take(Shelf& shelf, int w) {
        for (auto it = shelf.free.begin(); it != shelf.free.end(); ++it) {
            if (it->w < w) continue;
            const int x = it->x;
            it->x += w;
            it->w -= w;
            if (it->w == 0) shelf.free.erase(it);
            ++shelf.live;
            return x;
        }
        return -1;
    }

    struct Place {
        std::shared_ptr<Page> page;
        int x = -1, y = -1;
    };

    Place find(Page& page, int w, int h) {
        // The lowest shelf that takes the height without wasting more than half of it; an empty shelf
        // takes any text it holds.
        Shelf* best = nullptr;
        for (Shelf& s : page.shelves) {
            if (s.h < h || (s.live > 0 && s.h > h + h / 2 + kShelfStep)) continue;
            if (best && best->h <= s.h) continue;
            if (std::any_of(s.free.begin(), s.free.end(), [&](const Span& f) { return f.w >= w; })) best = &s;
        }
        if (best) return {nullptr, take(*best, w), best->y};
        const int sh = (h + kShelfStep - 1) / kShelfStep * kShelfStep;
        if (w > page.width || page.nextY + h > page.height) return {};
        page.shelves.push_back(
            Shelf{page.nextY, std::min(sh, page.height - page.nextY), {{0, page.width}}, 0});
        page.nextY += page.shelves.back().h;
        return {nullptr, take(page.shelves.back(), w), page.shelves.back().y};
    }

    void release(Page& page, int x, int y, int w, int h) {
        auto shelf =
            std::find_if(page.shelves.begin(), page.shelves.end(), [&](const Shelf& s) { return s.y == y; });
        if (shelf == page.shelves.end()) return;
        used -= static_cast<std::size_t>(w) * h;
        --page.live;
        --shelf->live;
        auto at =
            std::find_if(shelf->free.begin(), shelf->free.end(), [&](const Span& f) { return f.x > x; });
        at = shelf->free.insert(at, Span{x, w});
        if (auto next = std::next(at); next != shelf->free.end() && at->x + at->w == next->x) {
            at->w += next->w;
            shelf->free.erase(next);
        }
        if (at != shelf->free.begin())
            if (auto prev = std::prev(at); prev->x + prev->w == at->x) {
                prev->w += at->w;
                shelf->free.erase(at);
            }
        // Empty shelves at the bottom of the page are given back to it.
        while (!page.shelves.empty() && page.shelves.back().live == 0) {
            page.nextY = page.shelves.back().y;
            page.shelves.pop_back();
        }
        if (page.live == 0 && !page.kept && pages.size() > 1)
            pages.erase(
                std::remove_if(pages.begin(), pages.end(), [&](const auto& p) { return p.get() == &page; }),
                pages.end());
    }
};

namespace {

// Holds a text's texture; gives its place back to the page when the last reference goes.
struct Slot {
    Ptr<Texture> texture;
    std::weak_ptr<TextAtlas::State> atlas;
    std::weak_ptr<TextAtlas::State::Page> page;
    int x = 0, y = 0, w = 0, h = 0;
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() {
        auto state = atlas.lock();
        auto p = page.lock();
        if (state && p) state->release(*p, x, y, w, h);
    }
};

}  // namespace

TextAtlas::TextAtlas(int pageSize) : state_(std::make_shared<State>()) {
    if (pageSize < 64) throw Error("text atlas: page size " + std::to_string(pageSize) + " is too small");
    state_->size = pageSize;
}

int TextAtlas::pageSize() const {
    return state_->size;
}

std::size_t TextAtlas::pageCount() const {
    return state_->pages.size();
}

std::size_t TextAtlas::usedArea() const {
    return state_->used;
}

void TextAtlas::adoptPage(const Ptr<Texture>& root, int top) {
    if (!root) throw Error("text atlas: no page");
    PixelBuffer& px = *root->sharedPixels();
    if (root->scale() != 1 || top < 0 || top + kFirstShelf + 16 > px.height)
        throw Error("text atlas: no room for texts on the page");
    for (int y = top; y < px.height; ++y)
        std::fill_n(&px.rgba[static_cast<std::size_t>(y) * px.width * 4],
                    static_cast<std::size_t>(px.width) * 4, std::uint8_t{0});
    for (int y = top; y < top + kWhite; ++y)
        std::fill_n(&px.rgba[static_cast<std::size_t>(y) * px.width * 4], kWhite * 4, std::uint8_t{255});
    px.whiteX = 1;
    px.whiteY = top + 1;
    px.markChanged(0, top, px.width, px.height - top);
    auto page = std::make_shared<State::Page>();
    page->root = root;
    page->width = px.width;
    page->height = px.height;
    page->firstY = page->nextY = top + kFirstShelf;
    page->kept = true;
    state_->pages.insert(state_->pages.begin(), page);
}

Ptr<Texture> TextAtlas::place(int w, int h, const std::vector<std::uint8_t>& rgba) {
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * h * 4)
        throw Error("text atlas: pixel data does not match " + std::to_string(w) + "x" + std::to_string(h));
    const int pw = w + kPad, ph = h + kPad;
    const bool fitsAPage = (pw <= state_->size && ph <= state_->size - kFirstShelf) ||
                           std::any_of(state_->pages.begin(), state_->pages.end(), [&](const auto& page) {
                               return pw <= page->width && ph <= page->height - page->firstY;
                           });
    if (!fitsAPage) return nullptr;
    State::Place at;
    for (const auto& page : state_->pages) {
        at = state_->find(*page, pw, ph);
        if (at.x >= 0) {
            at.page = page;
            break;
        }
    }
    if (at.x < 0) {
        at.page = state_->newPage();
        at = State::Place{at.page, -1, -1};
        auto found = state_->find(*at.page, pw, ph);
        if (found.x < 0) return nullptr;  // only the kept page was large enough, and it is full
        at.x = found.x;
        at.y = found.y;
    }
    State::Page& page = *at.page;
    ++page.live;
    state_->used += static_cast<std::size_t>(pw) * ph;

    // The text, then its transparent padding (a place given back keeps the pixels of its last text).
    PixelBuffer& px = *page.root->sharedPixels();
    for (int row = 0; row < ph; ++row) {
        std::uint8_t* dst = &px.rgba[(static_cast<std::size_t>(at.y + row) * px.width + at.x) * 4];
        if (row < h) {
            std::memcpy(dst, &rgba[static_cast<std::size_t>(row) * w * 4], static_cast<std::size_t>(w) * 4);
            std::fill_n(dst + static_cast<std::size_t>(w) * 4, kPad * 4, std::uint8_t{0});
        } else {
            std::fill_n(dst, static_cast<std::size_t>(pw) * 4, std::uint8_t{0});
        }
    }
    px.markChanged(at.x, at.y, pw, ph);

    auto slot = std::make_shared<Slot>();
    slot->texture =
        Texture::fromRegion(page.root, Rectangle{static_cast<float>(at.x), static_cast<float>(at.y),
                                                 static_cast<float>(w), static_cast<float>(h)});
    slot->atlas = state_;
    slot->page = at.page;
    slot->x = at.x;
    slot->y = at.y;
    slot->w = pw;
    slot->h = ph;
    return Ptr<Texture>(slot, slot->texture.get());
}

}  // namespace engine
