#pragma once
#include "engine/geom/Point.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

// One pointer contact, in global (stage) coordinates. `target` is the object the touch began on for the
// Moved, Stationary and Ended phases, and the object under the pointer for Hover; it is valid while the
// touch event is being dispatched.
class Touch {
public:
    Touch() = default;
    Touch(int id, TouchPhase phase, Point global, Point previousGlobal, DisplayObject* target,
          double timestamp)
        : id_(id),
          phase_(phase),
          global_(global),
          previous_(previousGlobal),
          target_(target),
          timestamp_(timestamp) {}

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    float globalX() const { return global_.x; }
    float globalY() const { return global_.y; }
    float previousGlobalX() const { return previous_.x; }
    float previousGlobalY() const { return previous_.y; }
    DisplayObject* target() const { return target_; }
    // Seconds of the stage clock when this phase happened.
    double timestamp() const { return timestamp_; }

    // The position in the local space of `space` (null: global).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // The movement since the previous phase, in the space of `space`'s parent-independent axes.
    Point getMovement(const DisplayObject* space) const;
    // True when the target is `object` or one of its descendants.
    bool isTouching(const DisplayObject* object) const;

private:
    int id_ = 0;
    TouchPhase phase_ = TouchPhase::Hover;
    Point global_, previous_;
    DisplayObject* target_ = nullptr;
    double timestamp_ = 0;
};

}  // namespace engine
