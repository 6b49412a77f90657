#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "engine/core/Arena.h"

namespace engine {

// Allocates in an arena and keeps it alive, or on the heap when it has none (the default). A list or
// object made in an arena outlives whatever made the arena: it holds the arena. Copies of lists go to
// the heap, so a copy kept elsewhere does not hold the arena's memory.
template <class T>
class Allocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_copy_assignment = std::false_type;
    using is_always_equal = std::false_type;

    Allocator() noexcept = default;
    explicit Allocator(Arena* arena) noexcept : arena_(arena) {
        if (arena_) arena_->retain();
    }
    // A copy takes one of the arena's prepaid holds while it has some (see Arena::prepay).
    Allocator(const Allocator& other) noexcept : arena_(other.arena_) {
        if (arena_) arena_->retainPrepaid();
    }
    template <class U>
    Allocator(const Allocator<U>& other) noexcept : arena_(other.arena()) {
        if (arena_) arena_->retainPrepaid();
    }
    Allocator(Allocator&& other) noexcept : arena_(other.arena_) { other.arena_ = nullptr; }
    Allocator& operator=(Allocator other) noexcept {
        std::swap(arena_, other.arena_);
        return *this;
    }
    ~Allocator() {
        if (arena_) arena_->release();
    }

    T* allocate(std::size_t n) {
        if (arena_) {
            if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
            return static_cast<T*>(arena_->allocate(n * sizeof(T), alignof(T)));
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (!arena_) std::allocator<T>().deallocate(p, n);
    }
    Allocator select_on_container_copy_construction() const noexcept { return {}; }

    Arena* arena() const noexcept { return arena_; }

    // An empty container of type C in `arena`, holding it by one of its prepaid holds, made without
    // a hold of its own for the allocator handed to C.
    template <class C>
    static C emptyIn(Arena* arena) {
        Allocator lent;
        lent.arena_ = arena;
        C c(lent);
        lent.arena_ = nullptr;
        return c;
    }

    template <class U>
    bool operator==(const Allocator<U>& other) const noexcept {
        return arena_ == other.arena();
    }

private:
    Arena* arena_ = nullptr;
};

// An allocator in a new arena whose first block holds `bytes`.
inline Allocator<std::byte> newArena(std::size_t bytes) {
    return Allocator<std::byte>(Arena::create(bytes));
}

}  // namespace engine
