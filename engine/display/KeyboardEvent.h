#pragma once
#include <cstdint>

#include "engine/display/Event.h"

namespace engine {

// "keyDown" / "keyUp", sent to the stage. A listener may prevent the platform's default action.
class KeyboardEvent : public Event {
public:
    KeyboardEvent(const std::string& type, std::uint32_t keyCode, bool ctrl = false, bool shift = false,
                  bool alt = false)
        : Event(type, false), keyCode_(keyCode), ctrl_(ctrl), shift_(shift), alt_(alt) {}

    std::uint32_t keyCode() const { return keyCode_; }
    bool ctrlKey() const { return ctrl_; }
    bool shiftKey() const { return shift_; }
    bool altKey() const { return alt_; }
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    std::uint32_t keyCode_;
    bool ctrl_, shift_, alt_;
    bool defaultPrevented_ = false;
};

}  // namespace engine
