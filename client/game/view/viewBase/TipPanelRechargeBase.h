#pragma once
#include "engine/display/Button.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The tip panel's recharge prompt (a plain container).
class TipPanelRechargeBase : public engine::Sprite {
public:
    TipPanelRechargeBase();

    engine::Ptr<engine::TextField> TipCaptionTxt;
    engine::Ptr<engine::Button> clickButton;
    engine::Ptr<engine::TextField> ButtonNameTxt;

    void dispose() override;
};

}  // namespace game::view::viewBase
