/*
 * Shakes an object by chaining four short tweens, each starting the next when it completes, until
 * stop removes them or the target is gone.
 */
#include "client/game/view/magicShop/render/RockTween.h"

#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"

namespace game::view::magicShop::render {

std::shared_ptr<RockTween> RockTween::make(const engine::Ptr<engine::DisplayObject>& target, bool start) {
    // The constructor is private, which rules out make_shared; shared ownership is still required
    // because step takes a weak pointer to itself.
    std::shared_ptr<RockTween> t(new RockTween());
    if (!target) return t;
    t->empty_ = false;
    t->target_ = target;
    // The cast drops fractions, so a target at 10.6 is put back at 10 by stop.
    t->x_ = static_cast<int>(target->x());
    t->y_ = static_cast<int>(target->y());
    if (start) t->rightRotation();
    return t;
}

void RockTween::step(float dx, float dy, float rotation, void (RockTween::*next)()) {
    auto target = target_.lock();
    if (!target || !com::view::ViewRuntime::hasJuggler()) return;
    // The position jumps at once while only the rotation is eased. The offsets of the four steps
    // add up to zero, so a full cycle does not drift.
    target->setPosition(target->x() + dx, target->y() + dy);
    std::weak_ptr<RockTween> self = weak_from_this();
    engine::TweenOptions o;
    o.properties = {{"rotation", rotation}};
    o.transition = "linear";
    // The callback holds the shake weakly, so once its owner lets go the chain ends after the
    // current tween.
    o.onComplete = [self, next] {
        if (auto s = self.lock()) ((*s).*next)();
    };
    com::view::ViewRuntime::juggler().tween(target, STEP_SECONDS, o);
}

void RockTween::rightRotation() {
    step(-1, -1, -ANGLE, &RockTween::rotationZeroRight);
}
void RockTween::rotationZeroRight() {
    step(1, 1, 0, &RockTween::leftRotation);
}
void RockTween::leftRotation() {
    step(-1, -1, ANGLE, &RockTween::rotationZeroLeft);
}
void RockTween::rotationZeroLeft() {
    step(1, 1, 0, &RockTween::rightRotation);
}

void RockTween::stop() {
    if (empty_) return;
    auto target = target_.lock();
    if (!target) return;
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().removeTweens(target.get());
    target->setRotation(0);
    target->setPosition(static_cast<float>(x_), static_cast<float>(y_));
}

}  // namespace game::view::magicShop::render
