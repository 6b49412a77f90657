#pragma once
#include "client/game/view/viewBase/LastItemRenderBase.h"

namespace game::view::luckyStar {

// A recent-winner row: the winner and "<prize word> x <amount>".
class LastItemRender : public viewBase::LastItemRenderBase {
protected:
    void onDataChanged() override;
};

}  // namespace game::view::luckyStar
