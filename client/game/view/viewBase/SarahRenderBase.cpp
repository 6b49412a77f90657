/*
 * Builds one draw level with the button at the back and the picture, price and currency icon over
 * it.
 */
#include "client/game/view/viewBase/SarahRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

SarahRenderBase::SarahRenderBase() {
    btn_bg = L::button("ui_baozhuchouqu_01_anniu", 0, 0);
    btn_bg->setName("btn_bg");
    addChild(btn_bg);
    // Drawn at 64 by 64, the picture ends at y = 72, just above the price line at 74.
    Icon = L::image("icon_1201", 16, 8, 64, 64);
    goodsValue = L::text(30, 74, 60, 24, 18, 0xFFFFFF, engine::HAlign::Left);
    Chips = L::image("ui_jinbi01_tubiao", 6, 74);
    addChild(Icon);
    addChild(goodsValue);
    addChild(Chips);
}

}  // namespace game::view::viewBase
