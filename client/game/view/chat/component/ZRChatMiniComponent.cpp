/*
 * Keeps at most one chat button on the town and turns a tap on it into the switch to the full
 * chat. open() remembers the button only weakly, so the parent it is added to keeps it alive until
 * colse() takes it down. The tap asks for the chat unlock before it calls the switch function.
 */
#include "client/game/view/chat/component/ZRChatMiniComponent.h"

#include "client/game/common/Constants.h"
#include "client/game/common/ZRGlobalFunction.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/view/dispark/DisparkControl.h"

namespace game::view::chat::component {

constexpr std::uint32_t CHAT_UNLOCK = 6;

ZRChatMiniComponent::ZRChatMiniComponent() {
    trigger_ =
        button_->addEventListener(engine::Event::TRIGGERED, this, &ZRChatMiniComponent::onSwitchoverMaxChat);
    dispark::DisparkControl::dicDisplay["btn_chat"] =
        std::static_pointer_cast<engine::DisplayObjectContainer>(button_);
    common::ZRGlobalFunction::autoAdaptiveSize(*this);
}

void ZRChatMiniComponent::open(const engine::Ptr<engine::DisplayObjectContainer>& parent) {
    if (instance_.lock() || !parent) return;
    auto button = std::make_shared<ZRChatMiniComponent>();
    instance_ = button;
    button->setName("ZRChatMiniComponent");
    const float h = button->button_->height() * button->scaleY();
    // The height counts as scaled in the constructor, with 40 units left free below: virtualHeight
    // 640, height 80 and scale 1 put the top at 520.
    button->setPosition(0, static_cast<float>(common::Constants::virtualHeight) - 40 - h);
    parent->addChild(button);
}

void ZRChatMiniComponent::colse() {
    auto button = instance_.lock();
    if (!button) return;
    // The local pointer keeps the button alive after the parent lets go, so dispose() still has an
    // object.
    instance_.reset();
    button->removeFromParent();
    button->dispose();
}

void ZRChatMiniComponent::dispose() {
    trigger_.disconnect();
    if (button_) button_->dispose();
    ZRUIMiniChat::dispose();
}

void ZRChatMiniComponent::onSwitchoverMaxChat(engine::Event&) {
    auto dispark = dispark::DisparkControl::instance();
    if (!dispark->isOpenHandler(CHAT_UNLOCK)) return;
    dispark->removeDisparkHandler(CHAT_UNLOCK);
    manager::ZRFunctionManager::executeFunction(manager::ZRGlobalDef::MIN_SWITCHOVER_MAX);
}

}  // namespace game::view::chat::component
