/*
 * Tracks one press on a display object through a single flag, pressed_, and dispatches the
 * matching signal for each touch phase. Began sets the flag, Moved may clear it, and Ended reads
 * it to choose between onClick and onUp.
 */
#include "client/com/mobileLib/TouchProxy.h"

#include "client/com/utils/ObjectUtil.h"

namespace com::mobileLib {

TouchProxy::TouchProxy(const engine::Ptr<engine::DisplayObject>& target) : target_(target) {
    if (target) touch_ = target->addEventListener(engine::Event::TOUCH, this, &TouchProxy::onTouch);
}

TouchProxy::~TouchProxy() = default;

void TouchProxy::dispose() {
    touch_.disconnect();
    onDown.removeAll();
    onMove.removeAll();
    onClick.removeAll();
    onUp.removeAll();
    onBack.removeAll();
}

void TouchProxy::onTouch(engine::TouchEvent& event) {
    auto target = target_.lock();
    if (!target) return;
    const engine::Touch* touch = event.getTouch(target.get());
    if (!touch) return;
    // The listeners below get this copy, not the event's own touch.
    const engine::Touch t = *touch;
    switch (t.phase()) {
        case engine::TouchPhase::Began:
            if (pressed_) return;
            onDown.dispatch(t);
            pressed_ = true;
            break;
        case engine::TouchPhase::Moved: {
            if (!pressed_) return;
            onMove.dispatch(t);
            // An onMove listener may have taken the target off the stage, which leaves no stage
            // bounds to compare with.
            if (!target->stage()) return;
            const auto b = target->getBounds(nullptr);
            // Once lost, the press does not come back when the finger returns.
            if (com::utils::ObjectUtil::beyond(b, t.globalX(), t.globalY(), MAX_DRAG_DIST)) pressed_ = false;
            break;
        }
        case engine::TouchPhase::Ended:
            if (pressed_) {
                // Cleared before the dispatch, so click listeners already see pressed() as false.
                pressed_ = false;
                onClick.dispatch(t);
                onBack.dispatch(*target);
            } else {
                onUp.dispatch(t);
            }
            break;
        default:
            break;
    }
}

}  // namespace com::mobileLib
