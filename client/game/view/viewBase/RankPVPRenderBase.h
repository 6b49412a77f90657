#pragma once
#include "client/game/view/viewBase/RankRenderBase.h"

namespace game::view::viewBase {

// A row of the honour ranking (type 4), its value shown beside "ui_rongyuzhi_01_tubiao".
class RankPVPRenderBase : public RankRenderBase {
public:
    RankPVPRenderBase() : RankRenderBase(4, "ui_rongyuzhi_01_tubiao") {}
};

}  // namespace game::view::viewBase
