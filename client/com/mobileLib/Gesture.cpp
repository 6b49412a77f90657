/*
 * Follows the finger on the registered object and turns its travel into target movement and swipe
 * signals. The constructor waits for the stage if needed, then makeProxy wires a TouchProxy to
 * down, move and release. A press records its position, each move shifts the target by the
 * difference from the last position, and the release compares the whole travel with the threshold.
 * Both display objects are held weakly: a vanished target silences move, while release still
 * signals.
 */
#include "client/com/mobileLib/Gesture.h"

#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"

namespace com::mobileLib {

Gesture::Gesture(const engine::Ptr<engine::DisplayObject>& regist) : regist_(regist) {
    if (!regist) return;
    if (regist->stage())
        makeProxy();
    else
        added_ = regist->addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event&) {
            if (!proxy_) makeProxy();
            added_.disconnect();
        });
}

Gesture::~Gesture() = default;

void Gesture::makeProxy() {
    proxy_ = std::make_unique<TouchProxy>(regist_.lock());
    proxy_->onDown.add(this, &Gesture::down);
    proxy_->onMove.add(this, &Gesture::move);
    proxy_->onClick.add([this](const engine::Touch& t) { release(t, true); });
    proxy_->onUp.add([this](const engine::Touch& t) { release(t, false); });
}

void Gesture::dispose() {
    onGesture.removeAll();
    added_.disconnect();
    if (proxy_) proxy_->dispose();
}

void Gesture::down(const engine::Touch& touch) {
    pressX_ = touch.globalX();
    lastX_ = pressX_;
}

void Gesture::move(const engine::Touch& touch) {
    if (!isMove) return;
    auto target = target_.lock();
    if (!target) return;
    const float step = lastX_ == 0 ? 0 : touch.globalX() - lastX_;
    target->setX(target->x() + step);
    lastX_ = touch.globalX();
    if (target->x() > 20 || target->x() < -20) currentMove = true;
    onGesture.dispatch(target->x() < 0 ? "LeftMove" : "RightMove");
}

void Gesture::release(const engine::Touch& touch, bool inside) {
    if (!inside && ignoreFirstLostRelease) {
        ignoreFirstLostRelease = false;
        return;
    }
    if (!isMove) return;
    // At the default density of 160 the threshold is 80: after a press at 100, a release at 180
    // gives "right", at 179 "back" and at 20 "left".
    const float distance = touch.globalX() - pressX_;
    const float threshold = static_cast<float>(MAX_DRAG_DIST());
    std::string kind;
    if (distance > 0)
        kind = distance >= threshold ? "right" : "back";
    else
        kind = distance <= -threshold ? "left" : "back";
    if (inside) currentMove = false;
    if (kind == "back") {
        // Without a juggler the target stays where the finger left it, though "back" is still
        // signalled.
        if (auto target = target_.lock(); target && com::view::ViewRuntime::hasJuggler()) {
            engine::TweenOptions spec;
            spec.properties = {{"x", target->pivotX()}};
            com::view::ViewRuntime::juggler().tween(target, BACK_TIME, spec);
        }
    }
    onGesture.dispatch(kind);
}

}  // namespace com::mobileLib
