#pragma once
#include "client/game/view/rank/RankRender.h"
#include "client/game/view/viewBase/RankRichRenderBase.h"

namespace game::view::rank {

// A row of the wealth ranking (type 2).
class RankRichRender : public viewBase::RankRichRenderBase {
protected:
    void onDataChanged() override { RankRender::draw(*this); }
};

}  // namespace game::view::rank
