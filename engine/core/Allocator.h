#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Arena.h"

namespace engine {

// Allocates in an arena and keeps it alive, or on the heap when it has none (the default). A list or
// object made in an arena outlives whatever made the arena: it holds the arena, unless it lives inside
// an arena that owns its objects (see Arena). Copies of lists go to the heap, so a copy kept elsewhere
// does not hold the arena's memory.
template <class T>
class Allocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_copy_assignment = std::false_type;
    using is_always_equal = std::false_type;

    Allocator() noexcept = default;
    explicit Allocator(Arena* arena) noexcept { hold(arena); }
    Allocator(const Allocator& other) noexcept { hold(other.arena()); }
    template <class U>
    Allocator(const Allocator<U>& other) noexcept {
        hold(other.arena());
    }
    Allocator(Allocator&& other) noexcept {
        if (other.counted() && !inside(other.arena())) {
            arena_ = std::exchange(other.arena_, 0);
        } else {
            hold(other.arena());
            other.drop();
        }
    }
    Allocator& operator=(const Allocator& other) noexcept {
        if (other.arena() != arena()) {
            drop();
            hold(other.arena());
        }
        return *this;
    }
    Allocator& operator=(Allocator&& other) noexcept {
        if (this != &other) {
            *this = static_cast<const Allocator&>(other);
            other.drop();
        }
        return *this;
    }
    ~Allocator() { drop(); }

    // Lent for making a container in place: holds nothing itself, and whatever copies or moves it
    // takes its own hold as if from an arena pointer.
    static Allocator lent(Arena* arena) noexcept {
        Allocator a;
        a.arena_ = reinterpret_cast<std::uintptr_t>(arena);
        return a;
    }

    T* allocate(std::size_t n) {
        if (Arena* a = arena()) {
            if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
            return static_cast<T*>(a->allocate(n * sizeof(T), alignof(T)));
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (!arena_) std::allocator<T>().deallocate(p, n);
    }
    Allocator select_on_container_copy_construction() const noexcept { return {}; }

    Arena* arena() const noexcept { return reinterpret_cast<Arena*>(arena_ & ~std::uintptr_t{1}); }

    template <class U>
    bool operator==(const Allocator<U>& other) const noexcept {
        return arena() == other.arena();
    }

private:
    bool counted() const noexcept { return arena_ & 1; }
    bool inside(Arena* arena) const noexcept {
        return arena && arena->ownsObjects() && arena->contains(this);
    }
    void hold(Arena* arena) noexcept {
        arena_ = reinterpret_cast<std::uintptr_t>(arena);
        if (arena && !inside(arena)) {
            arena->retain();
            arena_ |= 1;
        }
    }
    void drop() noexcept {
        if (counted()) arena()->release();
        arena_ = 0;
    }

    std::uintptr_t arena_ = 0;  // the arena, bit 0 set when this holds it
};

// An allocator in a new arena whose first block holds `bytes`.
inline Allocator<std::byte> newArena(std::size_t bytes) {
    return Allocator<std::byte>(Arena::create(bytes));
}

}  // namespace engine
