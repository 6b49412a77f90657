#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Arena.h"

namespace com::net::wire {

// The deleter of a std::shared_ptr that holds an arena for an object in it.
struct ArenaKeeper {
    engine::Arena* arena;
    void operator()(engine::Arena*) const noexcept { arena->release(); }
};

// A value object of a message, read as a std::shared_ptr is (->, *, bool, ==, get, reset) and
// converting to and from one. One made by a decode lives in its message's arena, which destroys it:
// a handle to it inside that arena takes no count, one outside holds the arena. So a decoded message
// costs no count per object, and an element kept after its message is gone stays valid.
//
// A handle that lies in an arena's memory and holds nothing knows that arena (its home), null or not,
// and tells it when it comes to own a heap object or hold another arena (see Arena::markForeign).
template <class T>
class Ptr {
public:
    using element_type = T;

    Ptr() noexcept = default;
    Ptr(std::nullptr_t) noexcept {}
    template <class U>
    requires std::convertible_to<U*, T*> Ptr(std::shared_ptr<U> p)
    noexcept : p_(std::move(p)) {
        // A std::shared_ptr made from a handle into an arena becomes that handle again, so that one
        // stored back into its arena does not keep it alive.
        if (const auto* keeper = std::get_deleter<ArenaKeeper>(p_)) {
            hold(keeper->arena);
            p_ = std::shared_ptr<T>(std::shared_ptr<T>(), p_.get());
        }
    }
    // An object that `arena` made, held from wherever this handle is.
    Ptr(T* object, engine::Arena* arena) noexcept : p_(std::shared_ptr<T>(), object) { hold(arena); }
    // The same for a handle the caller makes inside `arena`, which so takes no count.
    struct InArena {};
    Ptr(T* object, engine::Arena* arena, InArena) noexcept
        : p_(std::shared_ptr<T>(), object), arena_(reinterpret_cast<std::uintptr_t>(arena)) {}
    Ptr(const Ptr& other) noexcept : p_(other.p_) { hold(other.objectArena()); }
    template <class U>
    requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other)
    noexcept : p_(other.p_) { hold(other.objectArena()); }
    Ptr(Ptr&& other) noexcept : p_(std::move(other.p_)) {
        if (other.counted() && !other.arena()->contains(this)) {
            arena_ = std::exchange(other.arena_, 0);
        } else {
            hold(p_ ? other.arena() : nullptr);
            other.vacate();
        }
    }
    // Both take the new hold before the old goes: the old object may own `other`.
    Ptr& operator=(const Ptr& other) noexcept {
        std::shared_ptr<T> p = other.p_;
        const std::uintptr_t old = arena_;
        settle(p ? other.arena() : nullptr, p != nullptr, homeOf(old));
        p_ = std::move(p);
        if (old & 1) arenaOf(old)->release();
        return *this;
    }
    Ptr& operator=(Ptr&& other) noexcept {
        if (this == &other) return *this;
        std::shared_ptr<T> p = std::move(other.p_);
        const std::uintptr_t taken = other.arena_;
        if (taken & 1) other.arena_ = 0;  // its count goes below, after this takes its own
        const std::uintptr_t old = arena_;
        settle(p ? arenaOf(taken) : nullptr, p != nullptr, homeOf(old));
        p_ = std::move(p);
        if (taken & 1) arenaOf(taken)->release();
        if (old & 1) arenaOf(old)->release();
        return *this;
    }
    ~Ptr() { drop(); }

    T* get() const noexcept { return p_.get(); }
    T& operator*() const noexcept { return *p_; }
    T* operator->() const noexcept { return p_.get(); }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept {
        vacate();
        p_.reset();
    }

    // Told by an arena's allocator that this handle was just made in the arena's memory.
    void placedIn(engine::Arena* arena) noexcept {
        if (counted() || (p_ && !arena_))
            arena->markForeign();
        else if (!arena_)
            arena_ = reinterpret_cast<std::uintptr_t>(arena);
    }

    // A std::shared_ptr to the object; for one in an arena it holds the arena.
    template <class U>
    requires std::convertible_to<T*, U*>
    operator std::shared_ptr<U>() const {
        engine::Arena* arena = objectArena();
        if (!arena) return p_;
        arena->retain();
        return std::shared_ptr<U>(std::shared_ptr<engine::Arena>(arena, ArenaKeeper{arena}), p_.get());
    }

    template <class U>
    friend bool operator==(const Ptr& a, const Ptr<U>& b) noexcept {
        return a.get() == b.get();
    }
    template <class U>
    friend bool operator==(const Ptr& a, const std::shared_ptr<U>& b) noexcept {
        return a.get() == b.get();
    }
    friend bool operator==(const Ptr& a, std::nullptr_t) noexcept { return !a; }
    template <class U>
    friend auto operator<=>(const Ptr& a, const Ptr<U>& b) noexcept {
        return std::compare_three_way()(a.get(), b.get());
    }

private:
    template <class U>
    friend class Ptr;

    static engine::Arena* arenaOf(std::uintptr_t a) noexcept {
        return reinterpret_cast<engine::Arena*>(a & ~std::uintptr_t{1});
    }
    engine::Arena* arena() const noexcept { return arenaOf(arena_); }
    // The arena of the object, for one in an arena.
    engine::Arena* objectArena() const noexcept { return p_ ? arena() : nullptr; }
    bool counted() const noexcept { return arena_ & 1; }
    static engine::Arena* homeOf(std::uintptr_t a) noexcept {
        return a & 1 ? nullptr : reinterpret_cast<engine::Arena*>(a);
    }
    void hold(engine::Arena* arena) noexcept {
        arena_ = reinterpret_cast<std::uintptr_t>(arena);
        if (arena && !arena->contains(this)) {
            arena->retain();
            arena_ |= 1;
        }
    }
    // After a new value: an object of `arena`, a heap object (`object` without an arena) or null. A
    // handle at `home` keeps it for an object of its own arena or null, and tells it of anything else.
    void settle(engine::Arena* arena, bool object, engine::Arena* home) noexcept {
        if (arena && arena == home) {
            arena_ = reinterpret_cast<std::uintptr_t>(arena);
        } else if (arena) {
            hold(arena);
            if (home && counted()) home->markForeign();
        } else if (object) {
            arena_ = 0;
            if (home) home->markForeign();
        } else {
            arena_ = reinterpret_cast<std::uintptr_t>(home);
        }
    }
    void drop() noexcept {
        if (counted()) arena()->release();
        arena_ = 0;
    }
    // Left empty: a handle keeps its home.
    void vacate() noexcept {
        if (counted()) drop();
    }

    std::shared_ptr<T> p_;      // owns a heap object; points at one in an arena without owning it
    std::uintptr_t arena_ = 0;  // the arena of an object in one, bit 0 set when this holds it; else the home
};

}  // namespace com::net::wire

template <class T>
struct std::hash<com::net::wire::Ptr<T>> {
    std::size_t operator()(const com::net::wire::Ptr<T>& p) const noexcept {
        return std::hash<T*>()(p.get());
    }
};
