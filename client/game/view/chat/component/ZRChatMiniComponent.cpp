#include "client/game/view/chat/component/ZRChatMiniComponent.h"

#include "client/game/common/Constants.h"
#include "client/game/common/ZRGlobalFunction.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::chat::component {

constexpr std::uint32_t CHAT_UNLOCK = 6;

ZRChatMiniComponent::ZRChatMiniComponent() : Clickable(true) {}

void ZRChatMiniComponent::open(const engine::Ptr<engine::DisplayObjectContainer>& parent) {
    if (instance_.lock() || !parent) return;
    auto button = com::view::Clickable::create<ZRChatMiniComponent>();
    instance_ = button;
    button->setName("ZRChatMiniComponent");
    const float h = button->button ? button->button->height() * button->scaleY() : 0;
    button->setPosition(0, static_cast<float>(common::Constants::virtualHeight) - 40 - h);
    parent->addChild(button);
}

void ZRChatMiniComponent::colse() {
    auto button = instance_.lock();
    if (!button) return;
    instance_.reset();
    button->removeFromParent();
    button->dispose();
}

void ZRChatMiniComponent::init() {
    button = viewBase::WidgetLayout::button("icon_liaotian_tubiao", 0, 0);
    button->setName("btn_maxButton");
    addChild(button);
    registerField("btn_maxButton", button);
    btn_maxButton = button;
    dispark::DisparkControl::dicDisplay["btn_chat"] =
        std::static_pointer_cast<engine::DisplayObjectContainer>(button);
    common::ZRGlobalFunction::autoAdaptiveSize(*this);
}

void ZRChatMiniComponent::addListenerHandler() {
    addViewListener(button, engine::Event::TRIGGERED, delegate(&ZRChatMiniComponent::onSwitchoverMaxChat));
}

void ZRChatMiniComponent::dispose() {
    if (button) button->dispose();
    Clickable::dispose();
}

void ZRChatMiniComponent::onSwitchoverMaxChat(engine::Event&) {
    auto dispark = dispark::DisparkControl::instance();
    if (!dispark->isOpenHandler(CHAT_UNLOCK)) return;
    dispark->removeDisparkHandler(CHAT_UNLOCK);
    manager::ZRFunctionManager::executeFunction(manager::ZRGlobalDef::MIN_SWITCHOVER_MAX);
}

}  // namespace game::view::chat::component
