#pragma once
#include "client/game/view/viewBase/ChargeRenderItemBase.h"

namespace game::view::vip {

// The product tile as one button; the plate behind the name at half opacity.
class ChargeRenderItem : public viewBase::ChargeRenderItemBase {
public:
    ChargeRenderItem();
};

}  // namespace game::view::vip
