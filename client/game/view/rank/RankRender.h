#pragma once
#include "client/game/view/viewBase/RankRenderBase.h"

namespace game::view::rank {

// What both ranking rows draw: medal or digit place, portrait, name and value; a row beyond place 50
// is the player's own, shown with the player's own value.
class RankRender {
public:
    using Row = viewBase::RankRenderBase::Row;
    static constexpr float WIDTH = viewBase::RankRenderBase::WIDTH, HEIGHT = viewBase::RankRenderBase::HEIGHT;

    // The row class of a ranking type: `RankPVPRender` for honour (4), `RankRichRender` for wealth (2).
    static engine::Ptr<viewBase::RankRenderBase> create(int type);
    static void draw(viewBase::RankRenderBase& row);
};

}  // namespace game::view::rank
