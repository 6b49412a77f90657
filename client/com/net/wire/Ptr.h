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
    Ptr(const Ptr& other) noexcept : p_(other.p_) { hold(other.arena()); }
    template <class U>
    requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other)
    noexcept : p_(other.p_) { hold(other.arena()); }
    Ptr(Ptr&& other) noexcept : p_(std::move(other.p_)) {
        if (other.counted() && !other.arena()->contains(this))
            arena_ = std::exchange(other.arena_, 0);
        else {
            hold(other.arena());
            other.drop();
        }
    }
    // Both take the new hold before the old goes: the old object may own `other`.
    Ptr& operator=(const Ptr& other) noexcept {
        std::shared_ptr<T> p = other.p_;
        const std::uintptr_t old = arena_;
        hold(other.arena());
        p_ = std::move(p);
        if (old & 1) arenaOf(old)->release();
        return *this;
    }
    Ptr& operator=(Ptr&& other) noexcept {
        if (this == &other) return *this;
        std::shared_ptr<T> p = std::move(other.p_);
        const std::uintptr_t taken = std::exchange(other.arena_, 0);
        const std::uintptr_t old = arena_;
        hold(arenaOf(taken));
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
        drop();
        p_.reset();
    }

    // A std::shared_ptr to the object; for one in an arena it holds the arena.
    template <class U>
    requires std::convertible_to<T*, U*>
    operator std::shared_ptr<U>() const {
        engine::Arena* arena = this->arena();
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
    bool counted() const noexcept { return arena_ & 1; }
    void hold(engine::Arena* arena) noexcept {
        arena_ = reinterpret_cast<std::uintptr_t>(arena);
        if (arena && !arena->contains(this)) {
            arena->retain();
            arena_ |= 1;
        }
    }
    void drop() noexcept {
        if (counted()) arena()->release();
        arena_ = 0;
    }

    std::shared_ptr<T> p_;      // owns a heap object; points at one in an arena without owning it
    std::uintptr_t arena_ = 0;  // the arena of an object in one, bit 0 set when this holds it
};

}  // namespace com::net::wire

template <class T>
struct std::hash<com::net::wire::Ptr<T>> {
    std::size_t operator()(const com::net::wire::Ptr<T>& p) const noexcept {
        return std::hash<T*>()(p.get());
    }
};
