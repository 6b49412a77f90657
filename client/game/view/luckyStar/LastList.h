#pragma once
#include <string>
#include <vector>

#include "client/game/view/luckyStar/RankList.h"

namespace game::view::luckyStar {

// The recent winners: asks for the rows (13042) when made.
class LastList : public RankList {
public:
    static constexpr float HEIGHT = 180;

    LastList();
    void init() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
};

}  // namespace game::view::luckyStar
