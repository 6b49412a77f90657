/*
 * Runs the press cycle of a button whose visible content sits in one inner sprite, mContents. A
 * touch that begins shrinks the sprite and sets pressed_; from there either a drag too far away
 * cancels the press or the release sends "triggered". resetContents is the common way back to the
 * resting state, also used when the button is switched on or off. The child operations at the end
 * forward to mContents, so their indices refer to the content and not to the button's own child
 * list.
 */
#include "client/com/components/CustomButton.h"

#include "client/com/sound/SoundManager.h"
#include "client/com/utils/ObjectUtil.h"
#include "engine/core/Log.h"

namespace com::components {

CustomButton::CustomButton() : mContents(std::make_shared<engine::Sprite>()) {
    // The qualified call attaches the sprite to the button itself; the forwarding methods below
    // would act inside it.
    DisplayObjectContainer::addChild(mContents);
    touch_ = addEventListener(engine::Event::TOUCH, this, &CustomButton::onTouch);
}

CustomButton::~CustomButton() {
    touch_.disconnect();
}

void CustomButton::setEnabled(bool value) {
    // Returning on an unchanged value keeps touch_ and the visual state as they are, so a press in
    // progress survives a repeated setEnabled(true).
    if (value == enabled_) return;
    enabled_ = value;
    // Cancels a press in progress; otherwise a button disabled while held down would stay shrunk,
    // as its touch listener is about to go.
    resetContents();
    mContents->setAlpha(value ? 1.0f : alphaWhenDisabled);
    touch_.disconnect();
    if (value) touch_ = addEventListener(engine::Event::TOUCH, this, &CustomButton::onTouch);
}

void CustomButton::resetContents() {
    mContents->setScale(1);
    mContents->setPosition(0, 0);
    pressed_ = false;
}

void CustomButton::onTouch(engine::TouchEvent& event) {
    if (!enabled_) return;
    const engine::Touch* touch = event.getTouch(this);
    // No touch on this button or its content is in the event, so there is nothing to follow.
    if (!touch) return;
    if (touch->phase() == engine::TouchPhase::Began && !pressed_) {
        // Must be taken before the scale changes, because the Moved branch measures the drag
        // against the full-size button.
        pressBounds_ = getBounds(nullptr);
        mContents->setScale(scaleWhenDown);
        // Scaling works from the top left corner, so the content is moved by 0.05 of the width and
        // height to shrink towards the middle.
        mContents->setPosition((1 - scaleWhenDown) / 2 * width(), (1 - scaleWhenDown) / 2 * height());
        pressed_ = true;
        // A sound that fails with a std::exception is only logged; the press is already recorded
        // and goes on.
        try {
            com::sound::SoundManager::instance()->playSound("UI_click");
        } catch (const std::exception& e) {
            engine::log::warn(std::string("CustomButton: ") + e.what());
        }
    } else if (touch->phase() == engine::TouchPhase::Moved && pressed_) {
        // The bounds as they were before the press shrank the content.
        const auto& b = pressBounds_;
        const float x = touch->globalX(), y = touch->globalY();
        // Clearing pressed_ here ends the press for good: sliding back does not shrink the button
        // again, and the release sends nothing until a new touch begins.
        if (com::utils::ObjectUtil::beyond(b, x, y, MAX_DRAG_DIST)) resetContents();
    } else if (touch->phase() == engine::TouchPhase::Ended && pressed_) {
        // Reset before dispatching, so handlers see a button at rest and may disable it. No member
        // is used after the dispatch.
        resetContents();
        engine::Event triggered("triggered", true);
        dispatchEvent(triggered);
    }
}

void CustomButton::addQuiackChild(const engine::Ptr<engine::DisplayObject>& child) {
    mContents->addChild(child);
}

engine::Ptr<engine::DisplayObject> CustomButton::addQuiackChildAt(
    const engine::Ptr<engine::DisplayObject>& child, int index) {
    return mContents->addChildAt(child, index);
}

void CustomButton::removeQuickChild(const engine::Ptr<engine::DisplayObject>& child, bool dispose) {
    mContents->removeChild(child, dispose);
}

void CustomButton::clearChild(bool dispose) {
    mContents->removeChildren(0, -1, dispose);
}

engine::Ptr<engine::DisplayObject> CustomButton::removeChild(const engine::DisplayObject* child,
                                                             bool dispose) {
    return mContents->removeChild(child, dispose);
}
engine::Ptr<engine::DisplayObject> CustomButton::removeChildAt(int index, bool dispose) {
    return mContents->removeChildAt(index, dispose);
}
void CustomButton::removeChildren(int begin, int end, bool dispose) {
    mContents->removeChildren(begin, end, dispose);
}
engine::Ptr<engine::DisplayObject> CustomButton::getChildAt(int index) const {
    return mContents->getChildAt(index);
}
int CustomButton::getChildIndex(const engine::DisplayObject* child) const {
    return mContents->getChildIndex(child);
}
engine::Ptr<engine::DisplayObject> CustomButton::getChildByName(std::string_view name) const {
    return mContents->getChildByName(name);
}
void CustomButton::setChildIndex(const engine::DisplayObject* child, int index) {
    mContents->setChildIndex(child, index);
}
void CustomButton::swapChildren(const engine::DisplayObject* a, const engine::DisplayObject* b) {
    mContents->swapChildren(a, b);
}
void CustomButton::swapChildrenAt(int a, int b) {
    mContents->swapChildrenAt(a, b);
}
void CustomButton::sortChildren(const std::function<bool(const engine::Ptr<engine::DisplayObject>&,
                                                         const engine::Ptr<engine::DisplayObject>&)>& less) {
    mContents->sortChildren(less);
}
bool CustomButton::contains(const engine::DisplayObject* object) const {
    return mContents->contains(object);
}
int CustomButton::numChildren() const {
    // A new button reports 0, although mContents is already a child of the button itself.
    return mContents->numChildren();
}

}  // namespace com::components
