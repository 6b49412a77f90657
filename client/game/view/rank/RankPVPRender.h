#pragma once
#include "client/game/view/rank/RankRender.h"

namespace game::view::rank {

// A row of the honour ranking (type 4).
class RankPVPRender : public RankRender {
public:
    RankPVPRender() : RankRender(4) {}
};

}  // namespace game::view::rank
