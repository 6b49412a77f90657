#pragma once
#include <memory>

#include "client/game/view/viewBase/EquipBallBarRendlerBase.h"

namespace game::data {
class WidgetData;
}

namespace game::view::widget {

// Five gem sockets of an item: locked, open, or holding the k-th mounted gem.
class EquipBallBarRendler : public viewBase::EquipBallBarRendlerBase {
public:
    explicit EquipBallBarRendler(float scale = 0.6f);

    void updata(const game::data::WidgetData& item);
};

}  // namespace game::view::widget
