#include "engine/core/Arena.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {
constexpr std::size_t roundUp(std::size_t n) {
    return (n + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
}
constexpr std::size_t arenaBytes = roundUp(sizeof(Arena));
}  // namespace

Arena* Arena::create(std::size_t bytes, bool ownsObjects) {
    void* memory = ::operator new(arenaBytes + bytes);
    live_.fetch_add(1, std::memory_order_relaxed);
    return ::new (memory) Arena(reinterpret_cast<std::uintptr_t>(memory) + arenaBytes, bytes, ownsObjects);
}

bool Arena::inLaterBlock(std::uintptr_t a) const noexcept {
    for (const Block* b = blocks_; b; b = b->previous)
        if (a >= reinterpret_cast<std::uintptr_t>(b) && a < b->end) return true;
    return false;
}

void* Arena::allocateInNewBlock(std::size_t bytes, std::size_t align) {
    // Each block at least doubles the last, so a badly sized arena still takes few allocations.
    blockBytes_ = std::max(blockBytes_ * 2, bytes + align);
    void* memory = ::operator new(roundUp(sizeof(Block)) + blockBytes_);
    next_ = reinterpret_cast<std::uintptr_t>(memory) + roundUp(sizeof(Block));
    end_ = next_ + blockBytes_;
    blocks_ = ::new (memory) Block{blocks_, end_};
    return allocate(bytes, align);
}

void Arena::destroy() noexcept {
    // The holds the objects keep on other arenas or the heap go with them; none is on this one.
    if (holdsForeign()) {
        for (Made* m = made_; m; m = m->previous) m->destroy(m->objects, m->count);
        for (Made* m = foreignOnly_; m; m = m->previous) m->destroy(m->objects, m->count);
    } else {
        for (Made* m = made_; m; m = m->previous) m->letGo(m->objects, m->count);
    }
    for (Block* b = blocks_; b;) {
        Block* previous = b->previous;
        ::operator delete(static_cast<void*>(b));
        b = previous;
    }
    live_.fetch_sub(1, std::memory_order_relaxed);
    this->~Arena();
    ::operator delete(static_cast<void*>(this));
}

}  // namespace engine
