#pragma once
#include "client/com/view/Clickable.h"
#include "engine/display/Button.h"

namespace game::view::chat::component {

// The chat button at the bottom left of the town; a tap opens the full chat once chat is unlocked.
class ZRChatMiniComponent : public com::view::Clickable {
public:
    ZRChatMiniComponent();
    static void open(const engine::Ptr<engine::DisplayObjectContainer>& parent);
    static void colse();
    static engine::Ptr<ZRChatMiniComponent> current() { return instance_.lock(); }

    // The chat button built last (the town's icon bar hides and shows it).
    inline static std::weak_ptr<engine::Button> btn_maxButton;
    engine::Ptr<engine::Button> button;

    void init() override;
    void addListenerHandler() override;
    void dispose() override;

private:
    void onSwitchoverMaxChat(engine::Event& event);
    inline static std::weak_ptr<ZRChatMiniComponent> instance_;
};

}  // namespace game::view::chat::component
