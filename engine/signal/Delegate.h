#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/signal/DelegateKey.h"

namespace engine {

// A listener that compares equal to another for the same (object, member function) pair or the same
// free function, so that lists can refuse duplicates and remove "by function". A delegate made from
// any other callable is equal only to its own copies.
// Delegates made from a shared_ptr, or bound to an owner, hold it weakly: once it is gone the delegate
// is expired and is never called again. A delegate made from a raw object pointer must be removed
// before the object dies.
template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;
    // A free function: identity is the function.
    Delegate(void (*fn)(Args...))  // NOLINT: implicit, so that functions pass as listeners
        : key_(DelegateKey::of(nullptr, fn)), call_(std::make_shared<Function>(fn)) {}

    // A member of an object that the caller keeps alive until the listener is removed.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Delegate(T* object, M method)
        : key_(DelegateKey::of(identityOf(object), method)),
          call_(std::make_shared<Function>([object, method](Args... args) { (object->*method)(args...); })) {}

    // A member of a shared object, held weakly.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Delegate(const std::shared_ptr<T>& object, M method)
        : key_(DelegateKey::of(identityOf(object.get()), method)),
          call_(std::make_shared<Function>(
              [raw = object.get(), method](Args... args) { (raw->*method)(args...); })),
          guard_(object),
          guarded_(true) {}

    // Any callable; identity is this delegate and its copies (remove it by its Connection).
    template <class F>
    static Delegate of(F&& f) {
        Delegate d;
        d.call_ = std::make_shared<Function>(std::forward<F>(f));
        if constexpr (std::is_pointer_v<std::decay_t<F>>)
            d.key_ = DelegateKey::of(nullptr, std::decay_t<F>(f));
        else
            d.key_.object = d.call_.get();
        return d;
    }

    // Any callable tied to an owner held weakly: it expires with the owner, and removal by owner finds it.
    template <class O, class F>
    static Delegate bound(const std::shared_ptr<O>& owner, F&& f) {
        Delegate d = of(std::forward<F>(f));
        d.owner_ = identityOf(owner.get());
        d.guard_ = owner;
        d.guarded_ = true;
        return d;
    }

    // Explicit identity, for adapters (a listener taking a derived event type, say).
    static Delegate withKey(DelegateKey key, Function f, std::weak_ptr<void> guard = {},
                            bool guarded = false) {
        Delegate d;
        d.key_ = key;
        d.call_ = std::make_shared<Function>(std::move(f));
        d.guard_ = std::move(guard);
        d.guarded_ = guarded;
        return d;
    }

    explicit operator bool() const { return call_ && *call_; }
    bool operator==(const Delegate& o) const { return key_ == o.key_; }
    const DelegateKey& key() const { return key_; }
    // The object this listener belongs to, for removal by owner (null for free functions and plain
    // callables).
    const void* owner() const {
        return owner_ ? owner_ : (key_.object == call_.get() ? nullptr : key_.object);
    }
    bool expired() const { return guarded_ && guard_.expired(); }

    // Calls the listener unless it expired; returns false when it did not run for that reason.
    // A guarded owner is kept alive for the duration of the call.
    bool operator()(Args... args) const {
        std::shared_ptr<void> hold;
        if (guarded_) {
            hold = guard_.lock();
            if (!hold) return false;
        }
        if (call_ && *call_) (*call_)(args...);
        return true;
    }

private:
    DelegateKey key_;
    std::shared_ptr<Function> call_;
    std::weak_ptr<void> guard_;
    bool guarded_ = false;
    const void* owner_ = nullptr;
};

}  // namespace engine
