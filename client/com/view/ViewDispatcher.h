#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/display/EventDispatcher.h"

namespace com::view {

// The one app-wide event bus (in the instance registry). Events do not bubble; listeners run in the
// order added, over those present when the dispatch began.
class ViewDispatcher : public engine::EventDispatcher {
public:
    static std::shared_ptr<ViewDispatcher> instance();

    // A listener's error goes to the caller; the listeners after it miss this event.
    static void dispatch(const std::string& type, std::any data = {});
    // The entry from the main loop: an error of a listener is logged and goes no further.
    static void dispatchGuarded(const std::string& type, std::any data = {});
};

}  // namespace com::view
