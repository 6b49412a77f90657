/*
 * Sends named events with optional data over one shared bus, and either lets a listener's
 * exception out or logs it.
 */
#include "client/com/view/ViewDispatcher.h"

#include <exception>

#include "client/com/singleton/Singleton.h"
#include "client/com/view/EventType.h"
#include "engine/core/Log.h"

namespace com::view {

std::shared_ptr<ViewDispatcher> ViewDispatcher::instance() {
    return com::singleton::Singleton::getInstance<ViewDispatcher>();
}

void ViewDispatcher::dispatch(const std::string& type, std::any data) {
    // The local pointer keeps the bus alive until the dispatch has returned.
    auto bus = instance();
    EventType event(type, std::move(data));
    bus->dispatchEvent(event);
}

void ViewDispatcher::dispatchGuarded(const std::string& type, std::any data) {
    try {
        dispatch(type, std::move(data));
    } catch (const std::exception& e) {
        // Only data was moved from, so type is still whole for the message.
        engine::log::error("bus event '" + type + "': " + e.what());
    } catch (...) {
        engine::log::error("bus event '" + type + "': unknown error");
    }
}

}  // namespace com::view
