#pragma once
#include <optional>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/Touch.h"

namespace engine {

// "touch", bubbling. The stage sends one per pointer change, carrying the one touch.
class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches, bool ctrlKey = false, bool shiftKey = false)
        : Event(Event::TOUCH, true), touches_(std::move(touches)), ctrlKey_(ctrlKey), shiftKey_(shiftKey) {}

    // The touch whose target is `target` or inside it, in `phase` when given; null when none.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<const Touch*> getTouches(const DisplayObject* target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    // True when some touch concerns `target` (for hover-out tests: false once the pointer left it).
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool ctrlKey() const { return ctrlKey_; }
    bool shiftKey() const { return shiftKey_; }

private:
    std::vector<Touch> touches_;
    bool ctrlKey_ = false, shiftKey_ = false;
};

}  // namespace engine
