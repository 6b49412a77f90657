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
    Allocator(const Allocator& other) noexcept { take(other); }
    template <class U>
    Allocator(const Allocator<U>& other) noexcept {
        take(other);
    }
    // One moved from in its arena's memory stays there: its container's next elements go to the arena.
    Allocator(Allocator&& other) noexcept {
        if (other.counted() && !inside(other.arena())) {
            arena_ = std::exchange(other.arena_, 0);
        } else {
            take(other);
            other.vacate();
        }
    }
    // One in its arena's memory that turns to the heap or another arena tells its arena so (see
    // Arena::markForeign).
    Allocator& operator=(const Allocator& other) noexcept {
        if (other.arena() != arena()) {
            if (Arena* home = this->home()) home->markForeign();
            drop();
            take(other);
        }
        return *this;
    }
    Allocator& operator=(Allocator&& other) noexcept {
        if (this != &other) {
            *this = static_cast<const Allocator&>(other);
            other.vacate();
        }
        return *this;
    }
    ~Allocator() { drop(); }

    // Lent for making a container in place in the memory of an arena that owns its objects: it and
    // the copies made of it (the container's own, and those the container makes while it is made)
    // hold nothing. Copies of the container's allocator hold as usual.
    static Allocator lent(Arena* arena) noexcept {
        Allocator a;
        a.arena_ = reinterpret_cast<std::uintptr_t>(arena) | lentBit;
        return a;
    }

    [[gnu::always_inline]] T* allocate(std::size_t n) {
        if (Arena* a = arena(); a && n <= std::size_t(-1) / sizeof(T)) [[likely]]
            return static_cast<T*>(a->allocate(n * sizeof(T), alignof(T)));
        return allocateElsewhere(n);
    }
    // An element made in an arena's memory is told so, if it asks (placedIn): so a handle learns where
    // it lives.
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        if constexpr (requires(Arena * a) { p->placedIn(a); })
            if (Arena* a = arena()) p->placedIn(a);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (!arena_) std::allocator<T>().deallocate(p, n);
    }
    Allocator select_on_container_copy_construction() const noexcept { return {}; }

    Arena* arena() const noexcept { return reinterpret_cast<Arena*>(arena_ & ~(countedBit | lentBit)); }

    template <class U>
    bool operator==(const Allocator<U>& other) const noexcept {
        return arena() == other.arena();
    }

private:
    template <class U>
    friend class Allocator;

    static constexpr std::uintptr_t countedBit = 1, lentBit = 2;

    // On the heap, or the error of a count too large for an arena.
    [[gnu::noinline]] T* allocateElsewhere(std::size_t n) {
        if (arena()) throw std::bad_array_new_length();
        return std::allocator<T>().allocate(n);
    }
    bool counted() const noexcept { return arena_ & countedBit; }
    bool isLent() const noexcept { return arena_ & lentBit; }
    bool inside(Arena* arena) const noexcept {
        return arena && arena->ownsObjects() && arena->contains(this);
    }
    void hold(Arena* arena) noexcept {
        arena_ = reinterpret_cast<std::uintptr_t>(arena);
        if (arena && !inside(arena)) {
            arena->retain();
            arena_ |= countedBit;
        }
    }
    template <class U>
    void take(const Allocator<U>& other) noexcept {
        if (other.isLent())
            arena_ = reinterpret_cast<std::uintptr_t>(other.arena());
        else
            hold(other.arena());
    }
    void drop() noexcept {
        if (counted()) arena()->release();
        arena_ = 0;
    }
    // The arena whose memory this lies in, for one that holds nothing and is not lent.
    Arena* home() const noexcept { return arena_ & (countedBit | lentBit) ? nullptr : arena(); }
    // Moved from: one in its arena's memory keeps it.
    void vacate() noexcept {
        if (!home()) drop();
    }

    std::uintptr_t arena_ = 0;  // the arena, bit 0 set when this holds it, bit 1 when it is lent
};

// An allocator in a new arena whose first block holds `bytes`.
inline Allocator<std::byte> newArena(std::size_t bytes) {
    return Allocator<std::byte>(Arena::create(bytes));
}

}  // namespace engine
