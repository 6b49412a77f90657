#pragma once
#include <array>
#include <vector>

#include "client/game/data/IconData.h"
#include "client/game/view/viewBase/LoginRewardDlgBase.h"

namespace game::data {
class SignData;
}

namespace game::view::sign {

// The seven-day sign-in: each day drawn in the state the server reports, the current day selected, its
// rewards listed; a tap on a claimable day claims it.
class LoginRewardDlg : public viewBase::LoginRewardDlgBase {
public:
    static constexpr int Not_AVAILABLE = 0;
    static constexpr int CAN_RECEIVE = 1;
    static constexpr int RECEIVED = 2;

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void addListenerHandler() override;
    engine::Ptr<engine::DisplayObject> getGuideDisplay(const std::string& key) override;
    void executeGuideDuz(const std::string& key) override;
    // "13052" draws the state, "13056" is the claim reply; either removes the busy indicator.
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& notification) override;

    // The reward entries of one day's row.
    static std::vector<game::data::IconData> rewardsOf(const game::data::SignData& row);
    // Shows the children of a day button for a state; other values leave them.
    static void drawDay(engine::Button& button, int state);

    int dayState(int day) const { return _receiveStatusList.at(static_cast<std::size_t>(day - 1)); }
    // The selected day, 1 to 7; 0 before any selection.
    int selectedDay() const;
    const std::vector<game::data::IconData>& dataVector() const { return dataVector_; }

private:
    void applySign(const std::any& message);
    void redraw();
    void selectDay(int index);
    void onDay(engine::Event& event);
    void onClaim(const std::any& message);

    std::array<int, 7> _receiveStatusList{};
    int _curSignType = 0;
    // The selected day button; none before the first selection.
    engine::Ptr<engine::Button> _curButton;
    int _selectedDay = 0;
    std::vector<game::data::IconData> dataVector_;
};

}  // namespace game::view::sign
