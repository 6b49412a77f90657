#pragma once
#include "client/game/view/rank/RankRender.h"
#include "client/game/view/viewBase/RankPVPRenderBase.h"

namespace game::view::rank {

// A row of the honour ranking (type 4).
class RankPVPRender : public viewBase::RankPVPRenderBase {
protected:
    void onDataChanged() override { RankRender::draw(*this); }
};

}  // namespace game::view::rank
