/*
 * Places a one-page list between two arrow buttons that share one picture, and registers all three
 * for the paging code.
 */
#include "client/game/view/viewBase/VipInfoViewBase.h"

#include "client/game/view/viewBase/VipRenderBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

VipInfoViewBase::VipInfoViewBase() : View(false) {
    btn_left = WidgetLayout::button("ui_xiangzuotishi01_anniu", 0, 130);
    btn_right = WidgetLayout::button("ui_xiangzuotishi01_anniu", 0, 130);
    // The negative scale mirrors the left arrow's picture and makes it extend leftwards from its
    // x, so x marks its right edge: 68 + 740 + 68 = 876.
    btn_right->setScaleX(-1);
    list_vip = std::make_shared<engine::List>();
    list_vip->setPosition(68, 10);
    list_vip->setSize(VipRenderBase::WIDTH, VipRenderBase::HEIGHT);
    btn_right->setX(list_vip->x() + VipRenderBase::WIDTH + 68);
    addChild(list_vip);
    addChild(btn_left);
    addChild(btn_right);
    registerField("btn_left", btn_left);
    registerField("btn_right", btn_right);
    registerField("list_vip", list_vip);
}

}  // namespace game::view::viewBase
