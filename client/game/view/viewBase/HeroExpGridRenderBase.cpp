/*
 * Stacks a potion cell: button, icon, then the quality frame, with one text at the top left and
 * one at the bottom right drawn over them.
 */
#include "client/game/view/viewBase/HeroExpGridRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroExpGridRenderBase::HeroExpGridRenderBase() {
    btn_bg = L::button("ui_daojukuangdi", 1, 1, 96, 96);
    btn_bg->setName("btn_bg");
    icon = L::image("icon_20001", 5, 5, 87, 87);
    // Starts at -1 and is 98 wide, so the frame reaches 2 units past the button on the left and
    // top and ends level with it at 97.
    quality = L::image("ui_daojukuang01", -1, -1, 98, 98);
    txt_add = L::text(6, 2, 87, 31, 21, 0xFFFFFF, engine::HAlign::Left);
    txt_count = L::text(6, 62, 85, 31, 21, 0xFFFFFF, engine::HAlign::Right);
    for (const auto& part :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{btn_bg, icon, quality, txt_add, txt_count})
        addChild(part);
}

}  // namespace game::view::viewBase
