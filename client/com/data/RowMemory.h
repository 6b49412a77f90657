#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Arena.h"

namespace com::data {

// Memory for the rows of one table read, or of one range of it: an arena that owns its rows, held once
// for them all. A row is a std::shared_ptr sharing the one count of its memory (shared_ptr's aliasing
// constructor), so making it takes no heap allocation of its own and one count; the rows' destructors
// run together when the last of them and this are gone. A row replaced by a later one of its key keeps
// its memory whole until then. A row made here must not hold a row of the same table: that would keep
// it forever. One thread makes rows with it at a time; the rows may go on any thread.
class RowMemory {
public:
    // The memories of the ranges of one table: each range's arena stays until the last row of the whole
    // table is gone, as one memory for the table would, so that dropping the rows that later rows
    // replaced only counts down and ends nothing while the table is read.
    class Table {
    public:
        Table() = default;
        Table(const Table&) = delete;
        Table& operator=(const Table&) = delete;
        ~Table() {
            for (engine::Arena* a : arenas_) a->release();
        }

    private:
        friend class RowMemory;
        void keep(engine::Arena* arena) {
            std::lock_guard lock(m_);
            arenas_.push_back(arena);
            arena->retain();
        }
        std::mutex m_;
        std::vector<engine::Arena*> arenas_;
    };

    // For the rows of `bytes` bytes of a table.
    explicit RowMemory(std::size_t bytes) : arena_(arenaFor(bytes)), hold_(hold(arena_, nullptr)) {}
    // For the rows of `bytes` bytes of one range of `table`. Should keeping fail, the hold lets the arena
    // go with nothing made in it.
    RowMemory(std::size_t bytes, const std::shared_ptr<Table>& table)
        : arena_(arenaFor(bytes)), hold_(hold(arena_, table)) {
        table->keep(arena_);
    }
    RowMemory(const RowMemory&) = delete;
    RowMemory& operator=(const RowMemory&) = delete;

    // A new value-initialized T.
    template <class T>
    std::shared_ptr<T> make() {
        return std::shared_ptr<T>(hold_, arena_->emplace<T>());
    }

private:
    static engine::Arena* arenaFor(std::size_t bytes) {
        return engine::Arena::create(std::clamp<std::size_t>(bytes * 2, 4096, std::size_t{1} << 20), true);
    }
    // The count of the rows; with a table, it keeps the table's memories while any of them is held.
    static std::shared_ptr<void> hold(engine::Arena* arena, std::shared_ptr<Table> table) {
        arena->retain();
        // Should the count fail to allocate, the deleter still lets the arena go.
        return std::shared_ptr<void>(arena, [table = std::move(table)](void* a) noexcept {
            static_cast<engine::Arena*>(a)->release();
        });
    }

    engine::Arena* arena_;
    std::shared_ptr<void> hold_;
};

}  // namespace com::data
