/*
 * Keeps a single chat object on the chat layer and switches between the small chat button and the
 * full dialog. open creates the object and build registers its two switch functions, which other
 * views run by name through ZRFunctionManager. It also counts down the pause between world
 * messages: the full dialog asks timerRunning before it sends and calls resetTimer afterwards.
 * close must run dispose, which undoes the registrations.
 */
#include "client/game/view/chat/component/ZRChatControllerComponent.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/ZRSession.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/chat/component/ZRChatMaxComponent.h"
#include "client/game/view/chat/component/ZRChatMiniComponent.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "engine/anim/RealTimerSource.h"

namespace game::view::chat::component {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;

ZRChatControllerComponent::ZRChatControllerComponent() {
    setName("ZRChatControllerComponent");
    // The length of the pause is fixed here, and a negative chat time counts as 0. Later changes
    // to chatTime do not alter repeat_.
    repeat_ = std::max(0, managers::GameMgr::instance()->chatTime);
    interval_ = repeat_;
}

ZRChatControllerComponent::~ZRChatControllerComponent() {
    stopTimer();
}

// Kept out of the constructor because shared_from_this works only once a shared pointer owns the
// object.
void ZRChatControllerComponent::build() {
    ZRChatMiniComponent::open(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
    ZRFunctionManager::registerFunction(ZRGlobalDef::MAX_SWITCHOVER_MIN,
                                        {this, &ZRChatControllerComponent::onMaxSwitchMinPanel});
    ZRFunctionManager::registerFunction(ZRGlobalDef::MIN_SWITCHOVER_MAX,
                                        {this, &ZRChatControllerComponent::onMinSwitchMaxPanel});
}

// The parent argument is ignored: the object goes on the session's chat layer. If one already
// exists it is only made visible again.
void ZRChatControllerComponent::open(const engine::Ptr<engine::DisplayObjectContainer>&) {
    if (instance_) {
        instance_->setVisible(true);
        return;
    }
    instance_ = std::make_shared<ZRChatControllerComponent>();
    instance_->build();
    common::ZRSession::layerChat()->addChild(instance_);
    dispark::DisparkControl::instance()->addDisparkHandler(6);
}

void ZRChatControllerComponent::close() {
    // The static pointer is cleared first, so instance() is already null while the object is taken
    // down; the local pointer keeps it alive until dispose has returned.
    auto c = std::move(instance_);
    instance_ = nullptr;
    if (!c) return;
    c->removeFromParent();
    c->dispose();
}

void ZRChatControllerComponent::dispose() {
    stopTimer();
    ZRFunctionManager::removeFunction(ZRGlobalDef::MAX_SWITCHOVER_MIN,
                                      {this, &ZRChatControllerComponent::onMaxSwitchMinPanel});
    ZRFunctionManager::removeFunction(ZRGlobalDef::MIN_SWITCHOVER_MAX,
                                      {this, &ZRChatControllerComponent::onMinSwitchMaxPanel});
    // The chat button is closed only if it still hangs in this controller; one opened under
    // another parent is left alone.
    if (auto mini = ZRChatMiniComponent::current(); mini && mini->parent() == this)
        ZRChatMiniComponent::colse();
    ZRSprite::dispose();
}

void ZRChatControllerComponent::resetTimer() {
    stopTimer();
    ticks_ = 0;
    // A chat time of 0 means no cool-down, never an endless one.
    auto* timers = com::view::ViewRuntime::timers;
    if (repeat_ <= 0 || !timers) return;
    running_ = true;
    // The callback holds a weak pointer, so the timer's lambda does not keep the controller alive,
    // and a late tick after its end does nothing.
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    timer_ = timers->setInterval(
        shared_from_this(),
        [self] {
            if (auto s = std::dynamic_pointer_cast<ZRChatControllerComponent>(self.lock())) s->tick();
        },
        1000);
}

void ZRChatControllerComponent::tick() {
    ++ticks_;
    // With a chat time of 10 the first tick leaves 9 and the ninth leaves 1. The tenth stops the
    // timer and puts interval_ back to the current chat time, ready for the next pause.
    interval_ = repeat_ - ticks_;
    if (ticks_ >= repeat_) {
        interval_ = managers::GameMgr::instance()->chatTime;
        stopTimer();
    }
}

void ZRChatControllerComponent::stopTimer() {
    running_ = false;
    timer_.disconnect();
}

void ZRChatControllerComponent::onMinSwitchMaxPanel(const std::vector<std::any>&) {
    // The button goes away before the dialog opens; the dialog's dispose runs MAX_SWITCHOVER_MIN,
    // which brings it back through onMaxSwitchMinPanel.
    ZRChatMiniComponent::colse();
    ZRFunctionManager::executeFunction(ZRGlobalDef::STOP_CITY_ANIMATABLE);
    com::dialog::DialogMgr::instance()->open<ZRChatMaxComponent>({}, {}, [](const std::any&) {
        ZRFunctionManager::executeFunction(ZRGlobalDef::PLAY_CITY_ANIMATABLE);
    });
}

void ZRChatControllerComponent::onMaxSwitchMinPanel(const std::vector<std::any>&) {
    ZRChatMiniComponent::open(std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
}

}  // namespace game::view::chat::component
