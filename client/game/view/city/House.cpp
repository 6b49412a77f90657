/*
 * Turns touches on a building into a single onClick. Began shrinks the building and stores its
 * rest position; Moved or Ended puts it back, and only Ended on a still pressed building
 * dispatches. The pressed_ flag links these steps, so restore never runs without a press before
 * it. play and stop matter only for a clip that can be animated.
 */
#include "client/game/view/city/House.h"

#include <cmath>
#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"

#include "client/spriter/SpriterClip.h"

namespace game::view::city {

House::House(const std::string& name, engine::Ptr<engine::DisplayObject> clip,
             engine::Ptr<engine::DisplayObject> still)
    : clip_(std::move(clip)) {
    setName(name);
    if (clip_) {
        if (auto c = std::dynamic_pointer_cast<spriter::SpriterClip>(clip_)) c->play(name);
        addChild(clip_);
    } else if (still) {
        addChild(still);
    }
    addEventListener(engine::Event::TOUCH, this, &House::onTouch);
}

House::~House() {
    removeEventListeners(engine::Event::TOUCH);
}

void House::play() {
    auto anim = std::dynamic_pointer_cast<engine::IAnimatable>(clip_);
    // A still building has no clip, so the cast gives null and nothing is scheduled.
    if (!anim || !com::view::ViewRuntime::hasJuggler()) return;
    auto& j = com::view::ViewRuntime::juggler();
    if (!j.contains(anim.get())) j.add(anim);
}

void House::stop() {
    auto anim = std::dynamic_pointer_cast<engine::IAnimatable>(clip_);
    if (anim && com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(anim.get());
}

void House::dispose() {
    stop();
    onClick.removeAll();
    Sprite::dispose();
}

void House::press(float globalX) {
    if (isScale) {
        restX_ = x();
        restY_ = y();
        setScale(0.95f);
        // Read after scaling: a width() of 190 moves the building 4.75 to the right.
        setPosition(restX_ + width() * 0.025f, restY_ + height() * 0.05f);
    }
    pressX_ = globalX;
    pressed_ = true;
}

void House::restore() {
    pressed_ = false;
    if (isScale) {
        setScale(1);
        setPosition(restX_, restY_);
    }
    if (auto c = std::dynamic_pointer_cast<spriter::SpriterClip>(clip_)) c->play(name(), 0);
}

void House::onTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(this);
    if (!touch) return;
    switch (touch->phase()) {
        case engine::TouchPhase::Began:
            if (!pressed_) press(touch->globalX());
            break;
        case engine::TouchPhase::Moved:
            // Only sideways travel counts; after a cancel pressed_ is false, so the later Ended
            // does not click.
            if (pressed_ && std::abs(touch->globalX() - pressX_) > CANCEL_DIST) restore();
            break;
        case engine::TouchPhase::Ended:
            if (pressed_) {
                restore();
                // Keeps the house alive through the dispatch, even if a handler drops the last
                // other reference to it.
                auto hold = shared_from_this();
                onClick.dispatch(*this);
            }
            break;
        default:
            break;
    }
}

}  // namespace game::view::city
