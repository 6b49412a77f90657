#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The tip panel's confirmation: title, question, Cancel and OK (a plain container).
class TipPanelVerifyBase : public engine::Sprite {
public:
    TipPanelVerifyBase();

    engine::Ptr<engine::Image> b1Image;
    engine::Ptr<engine::TextField> titleTxt;
    engine::Ptr<engine::TextField> captionTxt;
    engine::Ptr<engine::Button> cancelButton;
    engine::Ptr<engine::Button> okButton;

    void dispose() override;
};

}  // namespace game::view::viewBase
