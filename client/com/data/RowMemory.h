#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>

#include "engine/core/Arena.h"

namespace com::data {

// Memory for the rows of one table read, or of one range of it: an arena that owns its rows, held once
// for them all. A row is a std::shared_ptr sharing the one count of its memory (shared_ptr's aliasing
// constructor), so making it takes no heap allocation of its own and one count; the rows' destructors
// run together when the last of them and this are gone. A row replaced by a later one of its key keeps
// its memory whole until then. A row made here must not hold a row of the same memory: that would keep
// it forever. One thread makes rows with it at a time; the rows may go on any thread.
class RowMemory {
public:
    // For the rows of `bytes` bytes of a table.
    explicit RowMemory(std::size_t bytes)
        : arena_(engine::Arena::create(std::clamp<std::size_t>(bytes * 2, 4096, std::size_t{1} << 20), true)),
          hold_(hold(arena_)) {}
    RowMemory(const RowMemory&) = delete;
    RowMemory& operator=(const RowMemory&) = delete;

    // A new value-initialized T.
    template <class T>
    std::shared_ptr<T> make() {
        return std::shared_ptr<T>(hold_, arena_->emplace<T>());
    }

private:
    static std::shared_ptr<void> hold(engine::Arena* arena) {
        arena->retain();
        // Should the count fail to allocate, the deleter still lets the arena go.
        return std::shared_ptr<void>(arena,
                                     [](void* a) noexcept { static_cast<engine::Arena*>(a)->release(); });
    }

    engine::Arena* arena_;
    std::shared_ptr<void> hold_;
};

}  // namespace com::data
