#pragma once
#include <string>
#include <vector>

#include "client/game/view/luckyStar/RankList.h"

namespace game::view::luckyStar {

// The rich list: asks for the rows (13044, type 1) when made.
class RichList : public RankList {
public:
    static constexpr float HEIGHT = 179;

    RichList();
    void init() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
};

}  // namespace game::view::luckyStar
