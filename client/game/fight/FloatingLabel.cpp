/*
 * Moves one child of the label through a chain of steps on the shared juggler: a tween up, a
 * delayed hold, then a tween that fades it and ends by removing and disposing of the label. Each
 * step is started by the end of the one before, and dispose breaks the chain wherever it stands.
 */
#include "client/game/fight/FloatingLabel.h"

#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"

namespace game::fight {

void FloatingLabel::rise(const engine::Ptr<engine::DisplayObject>& content, bool grow) {
    content_ = content;
    addChild(content);
    if (grow) content->setScale(0);
    if (!com::view::ViewRuntime::hasJuggler()) return;
    auto& j = com::view::ViewRuntime::juggler();
    // The callbacks hold the label weakly, so a running animation does not keep a removed label
    // alive; each one locks the pointer again before use.
    std::weak_ptr<FloatingLabel> weak = std::static_pointer_cast<FloatingLabel>(shared_from_this());
    // The y values are absolute positions of the content inside the label: -80 here and -120
    // later, so the second move covers 40.
    engine::TweenOptions in{.properties = {{"y", -80.f}}, .transition = "easeIn"};
    if (grow) {
        in.properties.push_back({"scaleX", 1.f});
        in.properties.push_back({"scaleY", 1.f});
    }
    in.onComplete = [weak] {
        auto self = weak.lock();
        if (!self || self->isDisposed()) return;
        self->hold_ = com::view::ViewRuntime::juggler().delayCall(
            self,
            [weak] {
                auto s = weak.lock();
                if (!s || s->isDisposed()) return;
                engine::TweenOptions out{.properties = {{"y", -120.f}, {"alpha", 0.f}},
                                         .transition = "easeOut"};
                out.onComplete = [weak] {
                    if (auto l = weak.lock()) l->removeFromParent(true);
                };
                com::view::ViewRuntime::juggler().tween(s->content_, 0.3, out);
            },
            0.5);
    };
    j.tween(content, 0.3, in);
}

void FloatingLabel::dispose() {
    if (com::view::ViewRuntime::hasJuggler()) {
        auto& j = com::view::ViewRuntime::juggler();
        if (content_) j.removeTweens(content_.get());
        // Without the cancel, the hold could still fire and start the second tween on a disposed
        // label.
        if (hold_) hold_->cancel();
    }
    Sprite::dispose();
}

}  // namespace game::fight
