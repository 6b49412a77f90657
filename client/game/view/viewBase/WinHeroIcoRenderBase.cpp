/*
 * Stacks a hero icon, an experience bar and its text; the bar's fill is added after its track so
 * that it draws on top.
 */
#include "client/game/view/viewBase/WinHeroIcoRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

WinHeroIcoRenderBase::WinHeroIcoRenderBase() {
    setSize(kWidth, kHeight);
    icon = game::view::heroHall::render::HeroIconRender::standalone(8, 0);
    icon->setTouchable(false);
    addChild(icon);
    addChild(WidgetLayout::image("ui_jingyan_01_jindutiao", 8, 104, kBarWidth, 21));
    exp = WidgetLayout::image("ui_jingyan_02_jindutiao", 8, 104, kBarWidth, 21);
    // Starts the bar empty; kBarWidth is the width of a full one.
    exp->setWidth(0);
    addChild(exp);
    txt_exp = WidgetLayout::text(8, 126, kBarWidth, 32, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_exp);
}

}  // namespace game::view::viewBase
