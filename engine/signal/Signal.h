#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/signal/Connection.h"
#include "engine/signal/Delegate.h"
#include "engine/signal/ListenerList.h"

namespace engine {

// A typed observer list.
// Listener identity: add() returns a Connection; listeners given as (object, member function) or as a
// free function also compare equal by that pair, so adding one twice is a no-op and remove(obj, &T::fn)
// finds it. Listeners given as a shared_ptr object (or bound to an owner) are held weakly and drop out
// once the owner dies. Handlers may add or remove listeners during a dispatch (see ListenerList).
template <class... Args>
class Signal {
public:
    using DelegateType = Delegate<Args...>;

    Signal() : list_(std::make_shared<ListenerList<Args...>>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { list_->clear(); }

    Connection add(DelegateType d) { return list_->add(std::move(d), false); }
    Connection addOnce(DelegateType d) { return list_->add(std::move(d), true); }
    template <class F>
    requires(!std::is_convertible_v<F, DelegateType> && std::is_invocable_v<F&, Args...>) Connection
        add(F&& f) {
        return add(DelegateType::of(std::forward<F>(f)));
    }
    template <class F>
    requires(!std::is_convertible_v<F, DelegateType> && std::is_invocable_v<F&, Args...>) Connection
        addOnce(F&& f) {
        return addOnce(DelegateType::of(std::forward<F>(f)));
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Connection add(T&& object, M method) {
        return add(DelegateType(std::forward<T>(object), method));
    }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Connection addOnce(T&& object, M method) {
        return addOnce(DelegateType(std::forward<T>(object), method));
    }

    bool remove(const DelegateType& d) { return list_->remove(d); }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    bool remove(T&& object, M method) { return remove(DelegateType(std::forward<T>(object), method)); }
    bool remove(Connection& c) {
        bool was = c.connected();
        c.disconnect();
        return was;
    }
    // Removes every listener of that object (member-function listeners and callables bound to it).
    template <class T>
    std::size_t removeOwner(const T* owner) {
        return list_->removeOwner(identityOf(owner));
    }
    void removeAll() { list_->clear(); }

    bool has(const DelegateType& d) const { return list_->contains(d); }
    std::size_t numListeners() const { return list_->size(); }

    void dispatch(Args... args) { list_->dispatch(args...); }

private:
    std::shared_ptr<ListenerList<Args...>> list_;
};

}  // namespace engine
