/*
 * Searches an event's touches by target and optional phase, in stored order.
 */
#include "engine/display/TouchEvent.h"

namespace engine {

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    for (auto& t : touches_)
        if ((!phase || t.phase() == *phase) && t.isTouching(target)) return &t;
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target,
                                                 std::optional<TouchPhase> phase) const {
    // The pointers refer into this event's own touches, so they must not be kept after the event
    // is gone.
    std::vector<const Touch*> out;
    for (auto& t : touches_)
        if ((!phase || t.phase() == *phase) && t.isTouching(target)) out.push_back(&t);
    return out;
}

}  // namespace engine
