#pragma once
#include <string>

#include "client/game/view/viewBase/VipRenderBase.h"

namespace game::data {
class VipData;
}

namespace game::view::vip {

// One page of the VIP benefits, 740 × 312: what one VIP level gives.
class VipRender : public viewBase::VipRenderBase {
public:
    // v.fast / 10 in its shortest decimal form.
    static std::string speedText(int fast);

protected:
    void onDataChanged() override;
};

}  // namespace game::view::vip
