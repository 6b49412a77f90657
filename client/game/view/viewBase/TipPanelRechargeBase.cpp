/*
 * Builds the recharge tip bar, with a wrapped message at the left and a button at the right, and
 * disposes of the button before the sprite itself.
 */
#include "client/game/view/viewBase/TipPanelRechargeBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

TipPanelRechargeBase::TipPanelRechargeBase() {
    addChild(L::image("ui_gongyong_xinxidikuang1", 0, 0, 270, 160));
    // The second half starts where the first ends, making a bar of 540 x 160.
    addChild(L::image("ui_gongyong_xinxidikuang2", 270, 0, 270, 160));
    TipCaptionTxt = L::text(16, 18, 350, 122, 30, 0xFFFFFF, engine::HAlign::Left);
    TipCaptionTxt->setMultiline(true);
    addChild(TipCaptionTxt);
    clickButton = L::button("ui_fumoqianghua_anjian", 370, 30, 163, 98);
    addChild(clickButton);
    // The caption is a separate text added after the button, so it draws over the button's
    // picture.
    ButtonNameTxt = L::text(371, 52, 160, 53, 35, 0xFFFFFF, engine::HAlign::Center);
    addChild(ButtonNameTxt);
}

void TipPanelRechargeBase::dispose() {
    if (clickButton) clickButton->dispose();
    Sprite::dispose();
}

}  // namespace game::view::viewBase
