/*
 * Builds a confirmation panel from three background pieces, a title, a question text and two equal
 * buttons, then disposes the buttons ahead of the base sprite. Later children draw over earlier
 * ones, so the background goes in first.
 */
#include "client/game/view/viewBase/TipPanelVerifyBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

TipPanelVerifyBase::TipPanelVerifyBase() {
    // The pieces must meet edge to edge: 0 to 60, 60 to 362 and 362 to 422.
    addChild(L::image("ui_wudixingyunxing_xingxing_goumaikuang1", 0, 0, 60, 301));
    b1Image = L::image("ui_wudixingyunxing_xingxing_goumaikuang2", 60, 0, 302, 301);
    addChild(b1Image);
    addChild(L::image("ui_wudixingyunxing_xingxing_goumaikuang1", 362, 0, 60, 301));
    titleTxt = L::text(14, 10, 394, 62, 45, 0xFFFFFF, engine::HAlign::Center);
    addChild(titleTxt);
    captionTxt = L::text(14, 90, 394, 84, 30, 0xFFFFFF, engine::HAlign::Left);
    captionTxt->setMultiline(true);
    addChild(captionTxt);
    cancelButton = L::button("ui_button_tiebaomutouanjian", 40, 200, 156, 68);
    addChild(cancelButton);
    okButton = L::button("ui_button_tiebaomutouanjian", 226, 200, 156, 68);
    addChild(okButton);
}

void TipPanelVerifyBase::dispose() {
    // The checks let disposal run even when a button field is null.
    if (cancelButton) cancelButton->dispose();
    if (okButton) okButton->dispose();
    Sprite::dispose();
}

}  // namespace game::view::viewBase
