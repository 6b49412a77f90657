/*
 * Builds the chat button and publishes it through a static weak pointer, which does not keep the
 * button alive.
 */
#include "client/game/view/chat/base/ZRUIMiniChat.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::chat::base {

ZRUIMiniChat::ZRUIMiniChat() {
    button_ = viewBase::WidgetLayout::button("icon_liaotian_tubiao", 0, 0);
    button_->setName("btn_maxButton");
    addChild(button_);
    btn_maxButton = button_;
}

}  // namespace game::view::chat::base
