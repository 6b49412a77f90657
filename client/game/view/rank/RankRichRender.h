#pragma once
#include "client/game/view/rank/RankRender.h"

namespace game::view::rank {

// A row of the wealth ranking (type 2).
class RankRichRender : public RankRender {
public:
    RankRichRender() : RankRender(2) {}
};

}  // namespace game::view::rank
