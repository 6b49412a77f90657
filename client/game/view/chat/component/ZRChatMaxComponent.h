#pragma once
#include <memory>
#include <string>

#include "client/game/managers/ZRMessageInfo.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/view/viewBase/ZRUIMaxChatBase.h"

namespace game::view::login {
class Input;
}

namespace game::view::chat::component {

class ZRChatControllerComponent;

// The full chat: world (with horn lines), horn and system tabs; rows come from the chat store, wrapped
// to the row width and coloured by channel; world lines go out under the cool-down and the byte limit,
// horn lines while horns are left.
class ZRChatMaxComponent : public viewBase::ZRUIMaxChatBase {
public:
    static constexpr int ROW_MAX_NUM = 45;
    static constexpr std::size_t MAX_INPUT_NUM = 90;
    static constexpr float TEXT_WIDTH = 730;
    // The channel the dialog accepts; class-wide, it keeps its last value after the dialog closes.
    inline static int indexChannel = 0;

    ZRChatMaxComponent();
    ~ZRChatMaxComponent() override;

    int indexInput = 1;

    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    void dispose() override;

    void onChangeChatMessages(int index);
    void onRefreshChatPanel(const managers::ZRMessageInfo& line);
    void onSendChatHandler();

private:
    void onSelectTab(engine::Event& event);
    void onSend(engine::Event& event);
    void onRefreshCallback(const std::vector<std::any>& args);
    void onHornCallback(const std::vector<std::any>& args);
    void showHornNum();
    // Empties the rows and passes each record through the live path.
    void showChatMessages(const std::vector<managers::ZRMessageInfoManager::Line>& lines);
    void showWorldMessage(const managers::ZRMessageInfo& line);
    void showHornMessage(const managers::ZRMessageInfo& line);
    // One finished HTML line onto the list.
    void onRefreshChatMessage(const std::string& html);
    // After a world send: the tip with the seconds left while the cool-down runs, else its start.
    void setChatRestrictTime(ZRChatControllerComponent& controller);
    void showLine(const std::string& lead, const std::string& content, const char* leadColor,
                  const char* restColor);
    void showSystemMessage(const managers::ZRMessageInfo& line);

    std::unique_ptr<login::Input> input_;
    bool closed_ = false;
};

}  // namespace game::view::chat::component
