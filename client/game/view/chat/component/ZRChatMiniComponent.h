#pragma once
#include "client/game/view/chat/base/ZRUIMiniChat.h"
#include "engine/signal/Connection.h"

namespace game::view::chat::component {

// The chat button at the bottom left of the town; a tap opens the full chat once chat is unlocked.
class ZRChatMiniComponent : public base::ZRUIMiniChat {
public:
    ZRChatMiniComponent();
    ~ZRChatMiniComponent() override { trigger_.disconnect(); }
    static void open(const engine::Ptr<engine::DisplayObjectContainer>& parent);
    static void colse();
    static engine::Ptr<ZRChatMiniComponent> current() { return instance_.lock(); }

    const engine::Ptr<engine::Button>& button() const { return button_; }
    void dispose() override;

private:
    void onSwitchoverMaxChat(engine::Event& event);
    engine::Connection trigger_;
    inline static std::weak_ptr<ZRChatMiniComponent> instance_;
};

}  // namespace game::view::chat::component
