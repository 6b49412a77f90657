#pragma once
#include <memory>

#include "engine/display/DisplayObject.h"

namespace game::view::magicShop::render {

// An endless small shake of one display object: tilt left, back, tilt right, back, 0.08 s each, moving it
// one unit up-left while it tilts away. The target is held weakly; `stop` puts it back where it stood.
class RockTween : public std::enable_shared_from_this<RockTween> {
public:
    static constexpr double STEP_SECONDS = 0.08;
    static constexpr float ANGLE = 0.03f;

    // With `start` the cycle begins at once (call after construction through make()).
    static std::shared_ptr<RockTween> make(const engine::Ptr<engine::DisplayObject>& target,
                                           bool start = true);

    void rightRotation();
    void rotationZeroRight();
    void leftRotation();
    void rotationZeroLeft();
    // Removes every tween of the target, sets rotation 0 and the recorded position.
    void stop();

    int x() const { return x_; }
    int y() const { return y_; }
    bool hasTarget() const { return !target_.expired(); }

private:
    RockTween() = default;
    void step(float dx, float dy, float rotation, void (RockTween::*next)());

    std::weak_ptr<engine::DisplayObject> target_;
    bool empty_ = true;
    int x_ = 0, y_ = 0;
};

}  // namespace game::view::magicShop::render
