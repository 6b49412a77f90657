/*
 * Ties the time a view spends on the stage to its hub registrations, and places and animates it on
 * the screen. Entering the stage registers the names from listNotificationName and leaving takes
 * them off again. easingIn and easingOut share isViewTweening, so neither starts while the other
 * runs. Both use the clock of ViewRuntime and recentre at each update with the offsets that
 * setToCenter stored last.
 */
#include "client/com/view/View.h"

#include <algorithm>

#include "client/com/mvc/Facade.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "engine/anim/Juggler.h"

namespace com::view {

using game::common::Constants;

void View::addToStageHandler(engine::Event& event) {
    Clickable::addToStageHandler(event);
    initObserver();
}

void View::removeToStageHandler(engine::Event& event) {
    Clickable::removeToStageHandler(event);
    removeObserver();
}

// The hub is given a shared pointer, so the view must already be owned by one. removeObserver asks
// for the name list again, so the list has to be the same at both times or a registration stays
// behind.
void View::initObserver() {
    auto self = std::dynamic_pointer_cast<com::mvc::IObserver>(shared_from_this());
    for (const auto& name : listNotificationName()) com::mvc::Facade::addObserver(name, self);
}

void View::removeObserver() {
    for (const auto& name : listNotificationName()) com::mvc::Facade::removeObserver(name, this);
}

void View::addToFrameClock() {
    ViewRuntime::juggler().add(std::dynamic_pointer_cast<engine::IAnimatable>(shared_from_this()));
}

void View::removeFromFrameClock() {
    // juggler() throws when no clock is attached, so the check lets a view leave after detach.
    if (ViewRuntime::hasJuggler()) ViewRuntime::juggler().remove(this);
}

void View::getTop() {
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
}

void View::setToXCenter() {
    setX(static_cast<float>((Constants::FullScreenWidth - width() * Constants::scale) * 0.5));
}

void View::setToYCenter() {
    setY(static_cast<float>((Constants::FullScreenHeight - height()) * 0.5));
}

void View::setToBottomCenter() {
    setX(static_cast<float>((Constants::FullScreenWidth - width()) * 0.5));
    setY(static_cast<float>(Constants::FullScreenHeight - height()));
}

// The offsets are added before the halving, so the default dy of 72 moves the view down by 36. The
// stored offsets are left alone, which lets the tweens call this at each update.
void View::tweeningsetToCenter(int dx, int dy) {
    setX(static_cast<float>((Constants::virtualWidth - width() + dx) * 0.5));
    setY(static_cast<float>((Constants::virtualHeight - height() + dy) * 0.5));
}

void View::keepOnScreen() {
    const auto inside = [](double at, double size, double screen) {
        // A view 300 wide at 800 on a screen of 1000 moves to 700. A view larger than the screen
        // keeps its place, since std::clamp needs an upper bound that is not below the lower one.
        return size <= screen ? std::clamp(at, 0.0, screen - size) : at;
    };
    setX(static_cast<float>(inside(x(), width(), Constants::virtualWidth)));
    setY(static_cast<float>(inside(y(), height(), Constants::virtualHeight)));
}

void View::setToCenter(int dx, int dy) {
    centerDx_ = dx;
    centerDy_ = dy;
    tweeningsetToCenter(dx, dy);
}

double View::changePosition(int value, bool toDevice) const {
    return toDevice ? value * Constants::scale : value / Constants::scale;
}

void View::easingIn() {
    if (!enableTween || isViewTweening) return;
    // The full size is taken before the view shrinks; it is both the goal of the tween and the
    // size set at the end.
    const float w = width(), h = height();
    if (w == 0 || h == 0) return;
    setWidth(h * 0.8f);
    setHeight(h * 0.8f);
    setTouchable(false);
    isViewTweening = true;
    auto self = std::static_pointer_cast<View>(shared_from_this());
    engine::TweenOptions spec;
    spec.properties = {{"width", w}, {"height", h}};
    spec.transition = transition;
    // The tween holds the view weakly and stops silently once it is disposed, so `this` stays valid here.
    // Kept where the last centring put it, with the same offsets.
    spec.onUpdate = [this] { tweeningsetToCenter(centerDx_, centerDy_); };
    spec.onComplete = [this, w, h] {
        // The flag falls before the hook runs, so openTweenComplete may itself start easingOut.
        isViewTweening = false;
        setTouchable(true);
        setWidth(w);
        setHeight(h);
        openTweenComplete();
    };
    ViewRuntime::juggler().tween(self, 0.3, spec);
}

void View::easingOut() {
    // A call during a running tween is dropped, not queued, so a close asked for while the view
    // opens has to be asked for again.
    if (isViewTweening) return;
    const float w = width(), h = height();
    setTouchable(false);
    isViewTweening = true;
    auto self = std::static_pointer_cast<View>(shared_from_this());
    engine::TweenOptions spec;
    spec.properties = {{"width", w * 0.2f}, {"height", h * 0.2f}};
    spec.onUpdate = [this] { tweeningsetToCenter(centerDx_, centerDy_); };
    spec.onComplete = [this, w, h] {
        isViewTweening = false;
        setTouchable(true);
        // The full size is back before closeTweenComplete and closeView run, so neither sees the
        // shrunken view.
        setWidth(w);
        setHeight(h);
        closeTweenComplete();
        closeView(true);
    };
    ViewRuntime::juggler().tween(self, 0.2, spec);
}

engine::Ptr<engine::Tween> View::tween(const engine::Ptr<engine::DisplayObject>& target, double seconds,
                                       const engine::TweenOptions& properties) {
    return ViewRuntime::juggler().tween(target, seconds, properties);
}

}  // namespace com::view
