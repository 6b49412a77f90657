/*
 * Carries a view through arrival on the stage, clicks, departure and disposal. The constructor
 * attaches three listeners to the view itself, outside the event map, so they stay when the
 * leaving steps empty the map and the view can return to the stage. Touches become clicks through
 * pressed_, set on Began and consumed on Ended. Disposal drops the map and the bus pointer, after
 * which adding or removing context listeners does nothing.
 */
#include "client/com/view/Clickable.h"

#include <exception>

#include "client/com/langue/Langue.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/ObjectUtil.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/manager/AssetMgr.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Log.h"

namespace com::view {

Clickable::Clickable(bool isAutoInit) : isAutoInit_(isAutoInit) {
    // During construction this reaches Clickable's own initEvent, even when a subclass overrides
    // it.
    initEvent();
}

Clickable::~Clickable() {
    // A view dropped without dispose still takes its listeners off the dispatchers.
    if (eventMap_) eventMap_->unmapListeners();
}

void Clickable::initOnce() {
    if (inited_) return;
    // Set before the call, so an init that leads back here does not run a second time.
    inited_ = true;
    init();
}

// Overwrites the flag all the way down without remembering earlier values, so enabling a container
// also enables a child that had been disabled on its own.
void Clickable::setTouchState(engine::DisplayObject& container, bool enable) {
    container.setTouchable(enable);
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(&container))
        for (const auto& child : c->children()) setTouchState(*child, enable);
}

void Clickable::addClickDuz(const ClickHandler& handler, bool once) {
    // The signal is made with the first handler, and onTouch ignores touches until then. A once
    // handler leaves it in place after firing, so hasClickSignal stays true.
    if (!clickSignal_) clickSignal_ = std::make_unique<engine::Signal<Clickable&>>();
    if (once)
        clickSignal_->addOnce(handler);
    else
        clickSignal_->add(handler);
}

void Clickable::initEvent() {
    eventDispatcher_ = ViewDispatcher::instance();
    addEventListener(engine::Event::ADDED_TO_STAGE, this, &Clickable::onAddedToStage);
    addEventListener(engine::Event::REMOVED_FROM_STAGE, this, &Clickable::onRemovedFromStage);
    addEventListener(engine::Event::TOUCH, this, &Clickable::onTouch);
}

void Clickable::onAddedToStage(engine::Event& event) {
    if (event.target() == this) addToStageHandler(event);
}

void Clickable::onRemovedFromStage(engine::Event& event) {
    if (event.target() == this) removeToStageHandler(event);
}

void Clickable::addToStageHandler(engine::Event&) {
    // Listeners come first, so an event raised by initComponent or show already reaches the view.
    addListenerHandler();
    initComponent();
    show();
}

void Clickable::removeToStageHandler(engine::Event&) {
    // The mappings go but the map object stays for the next arrival. hide starts with none of them
    // left.
    if (eventMap_) eventMap_->unmapListeners();
    hide();
}

void Clickable::runLeavingSteps() {
    engine::Event leaving(engine::Event::REMOVED_FROM_STAGE);
    removeToStageHandler(leaving);
}

void Clickable::closeView(bool dispose) {
    removeFromParent(dispose);
}

void Clickable::onTouch(engine::TouchEvent& event) {
    if (!clickSignal_) return;
    const engine::Touch* touch = event.getTouch(this);
    if (!touch) return;
    // An expired target locks to null, and then touches anywhere on the view count again.
    if (auto target = click_target.lock(); target && !touch->isTouching(target.get())) return;
    switch (touch->phase()) {
        case engine::TouchPhase::Began:
            if (!pressed_) pressed_ = true;
            break;
        case engine::TouchPhase::Moved:
            if (pressed_) {
                const auto b = getBounds(nullptr);
                const float x = touch->globalX(), y = touch->globalY();
                // Dragging too far cancels the press for good: coming back does not restore it, as
                // only Began sets pressed_.
                if (com::utils::ObjectUtil::beyond(b, x, y, MAX_DRAG_DIST)) pressed_ = false;
            }
            break;
        case engine::TouchPhase::Ended:
            if (pressed_) {
                pressed_ = false;
                // A handler may drop the last outside reference to the view; this one keeps it
                // alive until dispatch returns. The view must be owned by a shared_ptr.
                auto hold = shared_from_this();
                clickSignal_->dispatch(*this);
            }
            break;
        default:
            break;
    }
}

void Clickable::sendMessage(const std::shared_ptr<com::net::IData>& message, bool) {
    if (message && ViewRuntime::sendData) ViewRuntime::sendData(message);
}

EventMap& Clickable::eventMap() {
    if (!eventMap_) eventMap_ = std::make_unique<EventMap>();
    return *eventMap_;
}

void Clickable::addViewListener(const std::shared_ptr<engine::EventDispatcher>& dispatcher,
                                const std::string& type, const Listener& listener) {
    if (!dispatcher) return;
    eventMap().mapListener(dispatcher, type, listener);
}

void Clickable::removeViewListener(const engine::EventDispatcher* dispatcher, const std::string& type,
                                   const Listener& listener) {
    if (eventMap_) eventMap_->unmapListener(dispatcher, type, listener);
}

void Clickable::addServerListener(int command, const Listener& listener) {
    addContextListener(std::to_string(command), listener);
}

void Clickable::addContextListener(const std::string& type, const Listener& listener) {
    if (eventDispatcher_) eventMap().mapListener(eventDispatcher_, type, listener);
}

void Clickable::removeContextListener(const std::string& type, const Listener& listener) {
    if (eventMap_ && eventDispatcher_) eventMap_->unmapListener(eventDispatcher_.get(), type, listener);
}

void Clickable::dispatch(const std::string& type, std::any data) {
    ViewDispatcher::dispatch(type, std::move(data));
}

void Clickable::playSound(const std::string& id, bool stopSame, double volume, int repetitions,
                          double panning) {
    try {
        com::sound::SoundManager::instance()->playSound(id, stopSame, volume, repetitions, panning);
    } catch (const std::exception& e) {
        engine::log::debug("playSound '" + id + "': " + e.what());
    }
}

void Clickable::dispose() {
    if (disposing_) return;
    // Not reset afterwards, so a repeated dispose, or one reached from hide or closeView, returns
    // at once.
    disposing_ = true;
    auto hold = shared_from_this();
    if (ViewRuntime::hasJuggler()) {
        ViewRuntime::juggler().removeTweens(this);
        ViewRuntime::juggler().removeDelayedCalls(this);
    }
    engine::Sprite::dispose();
    clickSignal_.reset();
    // Runs even if the view has already left the stage, so hide can be called twice for one
    // showing and must allow it. The map and the bus pointer go afterwards, since hide may still
    // use them.
    runLeavingSteps();
    eventMap_.reset();
    eventDispatcher_.reset();
    closeView(false);
}

std::string Clickable::getLangue(const std::string& key) const {
    return com::langue::Langue::getLangue(key);
}

void Clickable::addTips(const std::string& keyOrText) {
    const std::string text = com::langue::Langue::getLangue(keyOrText);
    com::utils::RollTips::add(text.empty() ? keyOrText : text);
}

engine::Ptr<engine::Texture> Clickable::getTexture(const std::string& name) const {
    return game::manager::AssetMgr::instance()->getTexture(name);
}

engine::Ptr<engine::DelayedCall> Clickable::delayCall(std::function<void()> call, double seconds) {
    // shared_from_this works only once a shared_ptr owns the view, so call this from init onwards,
    // not in a constructor.
    return ViewRuntime::juggler().delayCall(shared_from_this(), std::move(call), seconds);
}

void Clickable::registerField(const std::string& name, const engine::Ptr<engine::DisplayObject>& object) {
    // A later object under the same name replaces the earlier one, and the weak pointer does not
    // keep it alive.
    fields_[name] = object;
    // The display object carries its field name too, so that paths through the tree find it.
    if (object) object->setName(name);
}

engine::Ptr<engine::DisplayObject> Clickable::getField(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : it->second.lock();
}

}  // namespace com::view
