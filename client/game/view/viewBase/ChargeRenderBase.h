#pragma once
#include "client/game/view/vip/ChargeRenderItem.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// The recharge list's cell: its only child is the product tile `view`.
class ChargeRenderBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = ChargeRenderItemBase::WIDTH, HEIGHT = ChargeRenderItemBase::HEIGHT;

    ChargeRenderBase();

    engine::Ptr<vip::ChargeRenderItem> view;
};

}  // namespace game::view::viewBase
