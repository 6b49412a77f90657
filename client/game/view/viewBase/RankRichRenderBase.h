#pragma once
#include "client/game/view/viewBase/RankRenderBase.h"

namespace game::view::viewBase {

// A row of the wealth ranking (type 2), its value shown beside "ui_zuanshi01_tubiao".
class RankRichRenderBase : public RankRenderBase {
public:
    RankRichRenderBase() : RankRenderBase(2, "ui_zuanshi01_tubiao") {}
};

}  // namespace game::view::viewBase
