/*
 * Records each listener as it is attached, so that one call can detach them all, or park them and
 * attach them again later. While suspended, mappings are added and removed in the parked list
 * alone, and no dispatcher is touched until resume.
 */
#include "client/com/view/EventMap.h"

namespace com::view {

void EventMap::mapListener(const std::shared_ptr<engine::EventDispatcher>& dispatcher,
                           const std::string& eventString, const Listener& listener) {
    if (!dispatcher) return;
    auto& list = current();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->equalTo(dispatcher.get(), eventString, listener)) return;
    EventMapConfig config{dispatcher, dispatcher.get(), eventString, listener, {}};
    if (!suspended_) config.callback = dispatcher->addEventListener(eventString, listener);
    list.push_back(std::move(config));
}

void EventMap::unmapListener(const engine::EventDispatcher* dispatcher, const std::string& eventString,
                             const Listener& listener) {
    auto& list = current();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->equalTo(dispatcher, eventString, listener)) {
            if (!suspended_) it->callback.disconnect();
            // base() of a reverse iterator points one element past its match, hence std::next to
            // erase the match itself.
            list.erase(std::next(it).base());
            return;
        }
}

void EventMap::unmapListeners() {
    auto& list = current();
    while (!list.empty()) {
        auto config = std::move(list.back());
        list.pop_back();
        if (!suspended_) config.callback.disconnect();
    }
}

void EventMap::suspend() {
    if (suspended_) return;
    suspended_ = true;
    while (!active_.empty()) {
        // Taking from the back reverses the order and resume reverses it again: A, B, C is parked
        // as C, B, A and attached again as A, B, C.
        auto config = std::move(active_.back());
        active_.pop_back();
        config.callback.disconnect();
        suspendedList_.push_back(std::move(config));
    }
}

void EventMap::resume() {
    if (!suspended_) return;
    suspended_ = false;
    while (!suspendedList_.empty()) {
        auto config = std::move(suspendedList_.back());
        suspendedList_.pop_back();
        if (auto d = config.dispatcher.lock())
            config.callback = d->addEventListener(config.eventString, config.listener);
        // Kept even when its dispatcher is gone, so size() still counts it.
        active_.push_back(std::move(config));
    }
}

}  // namespace com::view
