#pragma once
#include "client/game/view/viewBase/VipRewardRenderBase.h"

namespace game::view::vip {

// One tile of the daily VIP gift: an item or a hero with its frame, name and count; a tap on an item
// opens its information.
class VipRewardRender : public viewBase::VipRewardRenderBase {
public:
    VipRewardRender();

protected:
    void onDataChanged() override;

private:
    void onTap();
};

}  // namespace game::view::vip
