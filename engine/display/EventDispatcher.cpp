/*
 * Stores one shared listener list per event type and runs it when an event of that type is
 * dispatched. Changes to a list are reported through the virtual listenersChanged, after the lists
 * have been updated. A dispatch holds its list and watches a liveness token, so listeners may
 * remove each other or destroy the dispatcher.
 */
#include "engine/display/EventDispatcher.h"

#include <vector>

namespace engine {

EventDispatcher::~EventDispatcher() {
    // A running invokeListeners may still hold a list, so emptying it here keeps the remaining
    // listeners from being called after destruction.
    for (auto& [type, list] : listeners_) list->clear();
}

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    // Listeners whose owner is gone go now, with what they captured, not at their list's next dispatch.
    std::vector<std::string> pruned;
    for (auto& [t, l] : listeners_)
        if (t != type && l->removeExpired()) pruned.push_back(t);
    auto& list = listeners_[type];
    if (!list) list = std::make_shared<List>();
    // Needed besides the size test: if two listeners shrink to one by expiry and the add is a
    // duplicate, size and before are both 1, yet the list changed.
    bool changed = list->removeExpired() > 0;
    std::size_t before = list->size();
    Connection c = list->add(std::move(listener), false);
    if (changed || list->size() != before) listenersChanged(type);
    for (auto& t : pruned) listenersChanged(t);
    return c;
}

bool EventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
    auto it = listeners_.find(type);
    if (it == listeners_.end() || !it->second->remove(listener)) return false;
    listenersChanged(type);
    return true;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = listeners_.find(type);
    if (it == listeners_.end() || it->second->empty()) return;
    it->second->clear();
    listenersChanged(type);
}

void EventDispatcher::removeEventListeners() {
    std::vector<std::string> changed;
    for (auto& [type, list] : listeners_)
        if (!list->empty()) {
            list->clear();
            changed.push_back(type);
        }
    // Notified after the loop, because an override of listenersChanged could alter the map being
    // walked.
    for (auto& type : changed) listenersChanged(type);
}

std::size_t EventDispatcher::removeOwner(const void* owner) {
    std::size_t n = 0;
    std::vector<std::string> changed;
    for (auto& [type, list] : listeners_)
        if (std::size_t k = list->removeOwner(owner)) {
            n += k;
            changed.push_back(type);
        }
    for (auto& type : changed) listenersChanged(type);
    return n;
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second->empty();
}

bool EventDispatcher::hasEventListener(std::string_view type, const Listener& listener) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && it->second->contains(listener);
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end() || it->second->empty()) return;
    // Hold the list: a listener may remove the last listener of this type.
    std::shared_ptr<List> list = it->second;
    // Taken before dispatch, since alive_ itself is gone if a listener destroys this dispatcher;
    // then only locals may be touched.
    std::weak_ptr<char> alive = alive_;
    event.setCurrentTarget(this);
    std::size_t before = list->size();
    list->dispatch([&event] { return event.isImmediatePropagationStopped(); }, event);
    // Expired listeners may have dropped out.
    if (!alive.expired() && list->size() != before) listenersChanged(event.type());
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.setTarget(this);
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    // A bubbling event goes out even without listeners here, as an ancestor may have some.
    if (!bubbles && !hasEventListener(type)) return;
    Event e(type, bubbles, std::move(data));
    dispatchEvent(e);
}

}  // namespace engine
