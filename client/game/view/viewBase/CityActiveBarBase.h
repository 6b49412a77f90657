#pragma once
#include "client/com/view/View.h"
#include "engine/display/Button.h"

namespace game::view::viewBase {

// The activity bar: six buttons in a row, 88 units apart.
class CityActiveBarBase : public com::view::View {
public:
    CityActiveBarBase();

    engine::Ptr<engine::Button> btn_fristpay, btn_pay, btn_qindao, btn_vipReward, btn_notice, btn_giftButton;
};

}  // namespace game::view::viewBase
