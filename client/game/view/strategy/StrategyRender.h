#pragma once
#include <memory>

#include "client/game/data/StrategyData.h"
#include "client/game/view/viewBase/StrategyRenderBase.h"

namespace game::view::strategy {

// A strategy card filled from its row: title, description and exactly starNum stars.
class StrategyRender : public viewBase::StrategyRenderBase {
protected:
    void onDataChanged() override;
};

}  // namespace game::view::strategy
