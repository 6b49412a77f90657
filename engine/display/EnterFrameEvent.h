#pragma once
#include "engine/display/Event.h"

namespace engine {

// "enterFrame", sent by the stage each frame to every node on it that listens.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime)
        : Event(Event::ENTER_FRAME, false, passedTime), passedTime_(passedTime) {}
    // Seconds since the previous frame.
    double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

}  // namespace engine
