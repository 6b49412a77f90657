#pragma once
#include <memory>
#include <string>

#include "client/com/mobileLib/TouchProxy.h"
#include "engine/display/DisplayObject.h"
#include "engine/signal/ScopedConnection.h"
#include "engine/signal/Signal.h"

namespace com::mobileLib {

// The swipe recogniser: moves `target` with the finger and on release signals "left", "right" (a travel
// of at least MAX_DRAG_DIST) or "back" (and snaps the target back). Moves signal "LeftMove" or
// "RightMove" by the side the target stands on.
class Gesture {
public:
    static constexpr double BACK_TIME = 0.7;
    // The screen density as the platform reports it (set at start-up).
    inline static float screenDpi = 160;
    // Half an inch of finger travel, in stage units.
    static int MAX_DRAG_DIST() { return static_cast<int>(screenDpi / 2); }
    // The first release after a lost press in the process is ignored.
    inline static bool ignoreFirstLostRelease = true;

    explicit Gesture(const engine::Ptr<engine::DisplayObject>& regist);
    ~Gesture();
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;

    void setTarget(const engine::Ptr<engine::DisplayObject>& target) { target_ = target; }
    engine::Ptr<engine::DisplayObject> target() const { return target_.lock(); }
    bool isMove = true;
    bool currentMove = false;
    engine::Signal<const std::string&> onGesture;
    void dispose();

private:
    void makeProxy();
    void down(const engine::Touch& touch);
    void move(const engine::Touch& touch);
    void release(const engine::Touch& touch, bool inside);

    std::weak_ptr<engine::DisplayObject> regist_;
    std::weak_ptr<engine::DisplayObject> target_;
    std::unique_ptr<TouchProxy> proxy_;
    engine::ScopedConnection added_;
    float pressX_ = 0;
    float lastX_ = 0;
};

}  // namespace com::mobileLib
