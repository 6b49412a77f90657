/*
 * Takes a dialog from opening to closing and ties it to the guide steps. open stores the parameter
 * and callbacks, joins the layer and starts easingIn. The buttons and a background tap end in
 * close, either directly or after the easingOut tween. close only sends CLOSE_CONTAINER, so
 * removal and disposal are left to the listener that DialogMgr attaches. The guide methods share
 * addGuideListener, whose one-time listeners finish with gotoNext.
 */
#include "client/com/dialog/Dialog.h"

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/CloseDlgBackground.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/GuidePath.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"
#include "engine/display/TouchEvent.h"

namespace com::dialog {

void Dialog::addListenerHandler() {
    if (_closeButton) addViewListener(_closeButton, engine::Event::TRIGGERED, delegate(&Dialog::oncancelBtn));
    if (_okButton) addViewListener(_okButton, engine::Event::TRIGGERED, delegate(&Dialog::onOkBtn));
}

void Dialog::onOkBtn(engine::Event&) {
    // close can make DialogMgr drop its references to this dialog while the method is still
    // running, so hold keeps it alive until the return. The callback comes before close because
    // dispose empties _okFunction.
    auto hold = shared_from_this();
    if (_okFunction) _okFunction(_parameter);
    close();
}

void Dialog::oncancelBtn(engine::Event&) {
    auto hold = shared_from_this();
    // The callback runs at once, before any fade; with enableTween set, close follows only when
    // the tween completes.
    if (_cancelFunction) _cancelFunction(_parameter);
    if (enableTween)
        easingOut();
    else
        close();
}

// DialogMgr::open reads background() before it calls open on the dialog, so this has to run
// earlier, for instance while the dialog is being built, or the background never reaches the
// layer.
void Dialog::clickBackroundClose(float alpha) {
    auto bg = Clickable::create<CloseDlgBackground>(alpha);
    // The background belongs to this dialog and is disposed with it.
    bg->addClickDuz([this](Clickable&) {
        if (isDisposed()) return;
        if (enableTween)
            easingOut();
        else
            close();
    });
    background_ = bg;
}

void Dialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                  const Callback& okFunction, const Callback& cancelFunction) {
    _layer = layer;
    _parameter = parameter;
    // An empty callback leaves the stored one in place, so a cached dialog reopened without
    // callbacks keeps those of its previous opening, while the parameter is replaced each time.
    if (okFunction) _okFunction = okFunction;
    if (cancelFunction) _cancelFunction = cancelFunction;
    if (layer) layer->addChild(shared_from_this());
    easingIn();
}

void Dialog::close() {
    dispatchEventWith(CLOSE_CONTAINER, false);
}

void Dialog::dispose() {
    if (isDisposed()) return;
    // The listeners come off while the button pointers are still set; the buttons themselves are
    // disposed further down.
    if (_closeButton)
        removeViewListener(_closeButton.get(), engine::Event::TRIGGERED, delegate(&Dialog::oncancelBtn));
    if (_okButton) removeViewListener(_okButton.get(), engine::Event::TRIGGERED, delegate(&Dialog::onOkBtn));
    _layer.reset();
    _okFunction = {};
    _cancelFunction = {};
    if (background_) {
        background_->removeFromParent(true);
        background_.reset();
    }
    if (_closeButton) _closeButton->dispose();
    if (_okButton) _okButton->dispose();
    View::dispose();
}

void Dialog::easingOut() {
    // A second request during the fade is ignored; otherwise it would record a half-grown size and
    // a reduced alpha as the values to restore.
    if (isViewTweening) return;
    const float w = width(), h = height(), a = alpha();
    setTouchable(false);
    isViewTweening = true;
    auto self = std::static_pointer_cast<Dialog>(shared_from_this());
    engine::TweenOptions spec;
    spec.properties = {{"alpha", 0.0f}, {"width", w * 1.5f}, {"height", h * 1.5f}};
    spec.transition = "easeOut";
    spec.onUpdate = [this] { setToCenter(); };
    // Size, alpha and touch are put back before close because a cached dialog is opened again as
    // the same object. A 400 by 300 dialog grows to 600 by 450 and then returns to 400 by 300.
    spec.onComplete = [this, w, h, a] {
        isViewTweening = false;
        setTouchable(true);
        setWidth(w);
        setHeight(h);
        setAlpha(a);
        closeTweenComplete();
        close();
    };
    com::view::ViewRuntime::juggler().tween(self, 0.2, spec);
}

engine::Ptr<engine::DisplayObject> Dialog::getGuideDisplay(const std::string& key) {
    return com::view::GuidePath::walk(*this, key);
}

void Dialog::gotoNext(double delay, bool sendServerStep) {
    com::utils::ShowLoader::remove();
    if (sendServerStep && com::view::ViewRuntime::guideSendNextServerStep)
        com::view::ViewRuntime::guideSendNextServerStep();
    // The hook is looked up when the delay ends, not when the call is scheduled, so the one set at
    // that moment is the one that runs.
    com::view::ViewRuntime::juggler().delayCall(
        shared_from_this(),
        [] {
            if (com::view::ViewRuntime::guideGotoNext) com::view::ViewRuntime::guideGotoNext();
        },
        delay);
}

void Dialog::addGuideEvent(const std::shared_ptr<engine::EventDispatcher>& target, const std::string& type,
                           std::function<void()> function) {
    addGuideListener(target, type, {}, std::move(function));
}

void Dialog::addGuideTap(const engine::Ptr<engine::DisplayObject>& target, std::function<void()> function) {
    const engine::DisplayObject* tapped = target.get();
    // Other touch phases are refused here, which leaves the listener mapped until a touch on the
    // target ends.
    auto ended = [tapped](engine::Event& e) {
        auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
        return touch && touch->getTouch(tapped, engine::TouchPhase::Ended);
    };
    addGuideListener(target, engine::Event::TOUCH, ended, std::move(function));
}

void Dialog::addGuideListener(const std::shared_ptr<engine::EventDispatcher>& target, const std::string& type,
                              std::function<bool(engine::Event&)> accept, std::function<void()> function) {
    if (!target) return;
    // A key of its own, so that the listener can find and unmap itself.
    auto token = std::make_shared<char>();
    // The token's address serves as the listener's identity. The lambda holds the token too, so
    // the address cannot be reused by another listener while this one exists.
    engine::DelegateKey key;
    key.object = token.get();
    const engine::EventDispatcher* dispatcherKey = target.get();
    auto listener =
        Listener::withKey(key, [this, token, key, dispatcherKey, type, accept, function](engine::Event& e) {
            if (accept && !accept(e)) return;
            auto hold = shared_from_this();
            // Unmapping comes before function runs, so an event of the same type sent from inside
            // it does not start this listener again.
            eventMap().unmapListener(dispatcherKey, type, Listener::withKey(key, {}));
            if (function) function();
            gotoNext(0, false);
        });
    addViewListener(target, type, listener);
}

void Dialog::addGuideContextEvent(const std::string& type, std::function<void()> function) {
    addGuideEvent(eventDispatcher(), type, std::move(function));
}

}  // namespace com::dialog
