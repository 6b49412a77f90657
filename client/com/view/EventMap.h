#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/EventDispatcher.h"

namespace com::view {

// The listeners an owner added to dispatchers, so that all go at once. Dispatchers are held weakly:
// removing from one that is gone does nothing. A mapping equal to one held (same dispatcher, type and
// listener identity) is not added again.
class EventMap {
public:
    using Listener = engine::EventDispatcher::Listener;

    // One recorded mapping.
    struct EventMapConfig {
        std::weak_ptr<engine::EventDispatcher> dispatcher;
        const engine::EventDispatcher* dispatcherKey = nullptr;
        std::string eventString;
        Listener listener;
        engine::Connection callback;
        bool equalTo(const engine::EventDispatcher* d, const std::string& type, const Listener& l) const {
            return dispatcherKey == d && eventString == type && listener == l;
        }
    };

    EventMap() = default;
    EventMap(const EventMap&) = delete;
    EventMap& operator=(const EventMap&) = delete;
    ~EventMap() { unmapListeners(); }

    // A null dispatcher is ignored.
    void mapListener(const std::shared_ptr<engine::EventDispatcher>& dispatcher,
                     const std::string& eventString, const Listener& listener);
    void unmapListener(const engine::EventDispatcher* dispatcher, const std::string& eventString,
                       const Listener& listener);
    void unmapListeners();
    void suspend();
    void resume();

    bool suspended() const { return suspended_; }
    std::size_t size() const { return (suspended_ ? suspendedList_ : active_).size(); }

private:
    std::vector<EventMapConfig>& current() { return suspended_ ? suspendedList_ : active_; }

    std::vector<EventMapConfig> active_;
    std::vector<EventMapConfig> suspendedList_;
    bool suspended_ = false;
};

}  // namespace com::view
