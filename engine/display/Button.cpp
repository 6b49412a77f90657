/*
 * Turns touch phases into one of three looks and a "triggered" event. onTouch() tracks the press
 * in pressed_ and calls show(), which records state_ and applies texture, scale and filter to the
 * inner sprite and image. The two fields are separate because a press dragged far off the button
 * is still held while the up look shows. The texture setters also go through show(), so a new
 * texture appears at once if the current state uses it.
 */
#include "engine/display/Button.h"

#include "engine/core/Error.h"
#include "engine/display/ColorMatrices.h"
#include "engine/display/Describe.h"

namespace engine {

Button::Button(Ptr<Texture> upState, Ptr<Texture> downState, Ptr<Texture> disabledState)
    : up_(std::move(upState)), down_(std::move(downState)), disabled_(std::move(disabledState)) {
    if (!up_) throw Error("button: up texture is null");
    contents_ = std::make_shared<Sprite>();
    background_ = std::make_shared<Image>(up_);
    contents_->addChild(background_);
    addChild(contents_);
    // The listener lives in this object's own dispatcher, so it cannot outlive the button.
    addEventListener(Event::TOUCH, this, &Button::onTouch);
}

void Button::setUpState(Ptr<Texture> t) {
    if (!t) throw Error(describe(*this) + ": up texture is null");
    up_ = std::move(t);
    show(state_);
}

void Button::setDownState(Ptr<Texture> t) {
    down_ = std::move(t);
    show(state_);
}

void Button::setDisabledState(Ptr<Texture> t) {
    disabled_ = std::move(t);
    show(state_);
}

void Button::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Dropping the press keeps a touch that is still held from triggering the button on release,
    // even if it is enabled again before then.
    pressed_ = false;
    show(enabled ? State::Up : State::Disabled);
}

void Button::show(State state) {
    state_ = state;
    // Undoes what the previous state applied, so each case sets only what differs from plain
    // contents.
    contents_->setFilter(std::nullopt);
    contents_->setScale(1);
    contents_->setPosition(0, 0);
    switch (state) {
        case State::Up:
            background_->setTexture(up_);
            break;
        case State::Down: {
            background_->setTexture(down_ ? down_ : up_);
            float s = scaleWhenDown_;
            contents_->setScale(s);
            // Adds half of the lost size as an offset to stay centred: at scale 0.9 an image 100
            // wide shrinks to 90 and moves by 5.
            contents_->setPosition((1 - s) / 2 * background_->naturalWidth(),
                                   (1 - s) / 2 * background_->naturalHeight());
            break;
        }
        case State::Disabled:
            if (disabled_) {
                background_->setTexture(disabled_);
            } else {
                background_->setTexture(up_);
                contents_->setFilter(ColorMatrices::greyscale());
            }
            break;
    }
}

void Button::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    switch (touch->phase()) {
        case TouchPhase::Began:
            if (pressed_) return;
            pressed_ = true;
            show(State::Down);
            break;
        case TouchPhase::Moved: {
            if (!pressed_) return;
            Rectangle b = getBounds(nullptr);
            float px = touch->globalX(), py = touch->globalY();
            // With bounds from x = 100 to 200, a pointer at 250 still counts as inside and one at
            // 251 as outside.
            bool outside = px < b.x - MAX_DRAG_DIST || py < b.y - MAX_DRAG_DIST ||
                           px > b.right() + MAX_DRAG_DIST || py > b.bottom() + MAX_DRAG_DIST;
            if (outside && state_ == State::Down)
                show(State::Up);
            else if (!outside && state_ == State::Up)
                show(State::Down);
            break;
        }
        case TouchPhase::Ended: {
            if (!pressed_) return;
            pressed_ = false;
            // Read before show() overwrites state_. The event goes out last, so a listener that
            // disables the button keeps the disabled look.
            bool wasDown = state_ == State::Down;
            show(State::Up);
            if (wasDown) dispatchEventWith(Event::TRIGGERED, true);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
