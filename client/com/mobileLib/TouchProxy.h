#pragma once
#include "engine/display/DisplayObject.h"
#include "engine/display/TouchEvent.h"
#include "engine/signal/ScopedConnection.h"
#include "engine/signal/Signal.h"

namespace com::mobileLib {

// Turns the touches of one display object into five signals. A press is lost once the finger moves more
// than 50 units outside the target's stage bounds; its release then comes as onUp instead of onClick.
class TouchProxy {
public:
    static constexpr float MAX_DRAG_DIST = 50;

    explicit TouchProxy(const engine::Ptr<engine::DisplayObject>& target);
    ~TouchProxy();
    TouchProxy(const TouchProxy&) = delete;
    TouchProxy& operator=(const TouchProxy&) = delete;

    engine::Signal<const engine::Touch&> onDown, onMove, onClick, onUp;
    engine::Signal<engine::DisplayObject&> onBack;
    bool pressed() const { return pressed_; }
    void dispose();

private:
    void onTouch(engine::TouchEvent& event);

    std::weak_ptr<engine::DisplayObject> target_;
    engine::ScopedConnection touch_;
    bool pressed_ = false;
};

}  // namespace com::mobileLib
