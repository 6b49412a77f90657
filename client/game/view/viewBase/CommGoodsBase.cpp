/*
 * Builds a counter whose whole width is one button; the icon and the plus sign on it are only
 * pictures and let touches through.
 */
#include "client/game/view/viewBase/CommGoodsBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

CommGoodsBase::CommGoodsBase() : View(true) {
    btn_bg = L::button("ui_dingbuxinxi_01_anniu", 0, 0, 184, 56);
    addChild(btn_bg);
    icon_type = L::image("ui_jinbi01_tubiao", 14, 15, 25, 26);
    icon_type->setTouchable(false);
    addChild(icon_type);
    txt = L::text(40, 9, 106, 38, 30, 0xFFFFFF, engine::HAlign::Center);
    // Shrinks a long value to fit the 106 wide box between the icon and the plus sign.
    txt->setAutoScale(true);
    addChild(txt);
    addGoods = L::image("ui_zengjia01_anniu", 146, 10, 36, 36);
    addGoods->setTouchable(false);
    addChild(addGoods);
    registerField("btn_bg", btn_bg);
    registerField("txt", txt);
    registerField("icon_type", icon_type);
    registerField("addGoods", addGoods);
}

void CommGoodsBase::dispose() {
    // The button is disposed explicitly, before the base class disposes the view.
    if (btn_bg) btn_bg->dispose();
    View::dispose();
}

}  // namespace game::view::viewBase
