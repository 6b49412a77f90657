#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/display/Event.h"
#include "engine/display/EventClasses.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Delegate.h"
#include "engine/signal/ListenerList.h"

namespace engine {

// Listeners by event type.
// Identity as in Signal: every add returns a Connection; listeners given as (object, member function)
// compare equal by that pair, so adding the same one twice is a no-op and removeEventListener finds it.
// A member listener may take a subclass of Event (TouchEvent&): events of another class skip it, and
// adding one for a type whose events are of another class (see EventClasses) throws engine::Error.
// Listeners given with a shared_ptr object are held weakly. A listener may remove itself or others
// while an event is dispatched; removed ones are not called, added ones first hear the next event.
class EventDispatcher {
public:
    using Listener = Delegate<Event&>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    Connection addEventListener(const std::string& type, Listener listener);
    template <class F>
    requires(!std::is_convertible_v<F, Listener> && std::is_invocable_v<F&, Event&>) Connection
        addEventListener(const std::string& type, F&& f) {
        return addEventListener(type, Listener::of(std::forward<F>(f)));
    }
    template <class T, class C, class E>
    requires std::is_base_of_v<C, T> Connection addEventListener(const std::string& type, T* object,
                                                                 void (C::*method)(E&)) {
        checkListenerClass<E>(type);
        return addEventListener(type, memberListener(object, method));
    }
    template <class T, class C, class E>
    requires std::is_base_of_v<C, T> Connection addEventListener(const std::string& type,
                                                                 const std::shared_ptr<T>& object,
                                                                 void (C::*method)(E&)) {
        checkListenerClass<E>(type);
        return addEventListener(type, memberListener(object, method));
    }

    bool removeEventListener(const std::string& type, const Listener& listener);
    template <class T, class C, class E>
    requires std::is_base_of_v<C, T>
    bool removeEventListener(const std::string& type, T* object, void (C::*method)(E&)) {
        return removeEventListener(type, memberListener(object, method));
    }
    template <class T, class C, class E>
    requires std::is_base_of_v<C, T>
    bool removeEventListener(const std::string& type, const std::shared_ptr<T>& object,
                             void (C::*method)(E&)) {
        return removeEventListener(type, memberListener(object, method));
    }
    // Removes all listeners of one type.
    void removeEventListeners(const std::string& type);
    // Removes every listener.
    void removeEventListeners();
    // Removes every listener, of any type, that belongs to `owner`.
    template <class T>
    std::size_t removeEventListenersOf(const T* owner) {
        return removeOwner(identityOf(owner));
    }

    bool hasEventListener(std::string_view type) const;
    bool hasEventListener(std::string_view type, const Listener& listener) const;

    // Sets the event's target to this and calls the listeners (display objects also bubble).
    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // Calls this dispatcher's own listeners of the event's type, with currentTarget = this.
    void invokeListeners(Event& event);
    // Told after listeners of `type` were added or removed.
    virtual void listenersChanged(const std::string& /*type*/) {}

private:
    template <class E>
    static void checkListenerClass(std::string_view type) {
        static_assert(std::is_base_of_v<Event, E>, "an event listener takes an Event or a subclass of it");
        if constexpr (!std::is_same_v<std::remove_cv_t<E>, Event>)
            EventClasses::check<std::remove_cv_t<E>>(type);
    }
    template <class T, class C, class E>
    requires std::is_base_of_v<C, T>
    static Listener memberListener(T* object, void (C::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>, "an event listener takes an Event or a subclass of it");
        return Listener::withKey(DelegateKey::of(identityOf(object), method), [object, method](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
        });
    }
    template <class T, class C, class E>
    requires std::is_base_of_v<C, T>
    static Listener memberListener(const std::shared_ptr<T>& object, void (C::*method)(E&)) {
        T* raw = object.get();
        return Listener::withKey(
            DelegateKey::of(identityOf(raw), method),
            [raw, method](Event& e) {
                if (auto* typed = dynamic_cast<E*>(&e)) (raw->*method)(*typed);
            },
            object, true);
    }
    std::size_t removeOwner(const void* owner);

    using List = ListenerList<Event&>;
    std::map<std::string, std::shared_ptr<List>, std::less<>> listeners_;
    // Expires with this dispatcher: tells a dispatch that a listener destroyed it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
