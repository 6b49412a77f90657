#pragma once
#include <array>
#include <optional>
#include <vector>

#include "client/game/net/message/GameMessage.h"
#include "client/game/view/viewBase/BattleVideoRankBase.h"

namespace game::view::embattle {

// The best-clear videos of a main-line stage: a panel that slides in from the left edge of the
// formation with up to three other players' clears and a watch button for each.
class BattleVideoRank : public viewBase::BattleVideoRankBase {
public:
    using Slot = std::optional<net::message::GameMessage::VideoPlace>;
    static constexpr float OPEN_X = 0;
    static constexpr float CLOSED_X = -520;
    static constexpr double SLIDE = 0.3;

    bool isOpen = false;
    bool isTweening = false;
    std::optional<std::vector<Slot>> rankList;

    // Visible only before a main-line stage.
    static bool wanted();
    void onTweenClick(bool isSave = true);
    void showList(const std::vector<Slot>& slots);

    void init() override;
    void addListenerHandler() override;
    void show() override;

private:
    void onMenu(engine::Event& e);
    void onLook(engine::Event& e);
    void onRank(engine::Event& e);
    // The server-list position of each row's entry (what its watch button asks for).
    std::array<int, 3> lookIndex_{};
};

}  // namespace game::view::embattle
