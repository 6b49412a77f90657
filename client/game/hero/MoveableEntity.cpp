/*
 * Walks a sprite towards a target on the juggler's clock and keeps draw order in step with height.
 * Joining the stage registers the entity with the juggler; from then on advanceTime() moves it
 * while isMove is set. The target's position is read afresh on each step, so a moving target is
 * followed, and arrival is announced through moveComplete.
 */
#include "client/game/hero/MoveableEntity.h"

#include <cmath>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Event.h"

namespace game::hero {

MoveableEntity::MoveableEntity() {
    addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event& e) {
        // An event whose target is another object is ignored.
        if (e.target() != this) return;
        if (com::view::ViewRuntime::hasJuggler()) {
            auto& j = com::view::ViewRuntime::juggler();
            auto self = std::dynamic_pointer_cast<MoveableEntity>(shared_from_this());
            if (!j.contains(this)) j.add(self);
        }
        if (parent()) sortByY(*parent());
    });
}

void MoveableEntity::sortByY(engine::DisplayObjectContainer& layer) {
    layer.sortChildren([](const engine::Ptr<engine::DisplayObject>& a,
                          const engine::Ptr<engine::DisplayObject>& b) { return a->y() < b->y(); });
}

void MoveableEntity::moveto(const engine::Ptr<engine::DisplayObject>& target, int gapx, int gapy) {
    target_ = target;
    gapx_ = gapx;
    gapy_ = gapy;
    startX_ = x();
    startY_ = y();
    isMove = target != nullptr;
}

void MoveableEntity::advanceTime(double time) {
    step(time);
}

void MoveableEntity::step(double time) {
    if (!isMove) return;
    auto target = target_.lock();
    if (!target) {
        isMove = false;
        return;
    }
    const double elapsed = std::round(time * game::common::Constants::speed * 1000);
    const double tx = target->x() + gapx_, ty = target->y() + gapy_;
    const double dx = std::trunc(tx - startX_), dy = std::trunc(ty - startY_);
    const double length = std::trunc(std::sqrt(dx * dx + dy * dy));
    // The distance this frame may cover: at speed 0.5 with 16 ms elapsed it is 8 units.
    const double allowed = std::trunc(speed * elapsed);
    if (length <= allowed) {
        setPosition(static_cast<float>(tx), static_cast<float>(ty));
        isMove = false;
        target_.reset();
        if (parent()) sortByY(*parent());
        // Dispatched after the move state is cleared, so a listener may call moveto() at once
        // without losing its new target.
        moveComplete.dispatch(*this);
        return;
    }
    // With dx 30, dy 40 and 8 units allowed, f is 0.16 and the step is 5 by 6.
    const double f = allowed / length;
    const auto roundHalf = [](double v) { return std::trunc(v + 0.5); };
    startX_ += static_cast<float>(roundHalf(dx * f));
    startY_ += static_cast<float>(roundHalf(dy * f));
    setPosition(startX_, startY_);
    auto* p = parent();
    if (!p) return;
    // A walking unit trades places with at most one neighbour per frame, which is cheaper than a
    // full sort.
    const int index = p->getChildIndex(this);
    if (index <= 0) return;
    if (p->getChildAt(index - 1)->y() > y())
        p->setChildIndex(this, index - 1);
    else if (index + 1 < p->numChildren() && p->getChildAt(index + 1)->y() < y())
        p->setChildIndex(this, index + 1);
}

void MoveableEntity::dispose() {
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(this);
    isMove = false;
    moveComplete.removeAll();
    Sprite::dispose();
}

}  // namespace game::hero
