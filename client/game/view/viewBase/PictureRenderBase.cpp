/*
 * Builds an atlas cell from a button, a portrait frame over it and a name below.
 */
#include "client/game/view/viewBase/PictureRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

PictureRenderBase::PictureRenderBase() {
    setSize(WIDTH, HEIGHT);
    bg = L::button("ui_daojukuangdi", 0, 0);
    addChild(bg);
    ico_hero = L::image("ui_touxiangkuang_01", 0, 0, 98, 98);
    // Lets touches on the portrait reach the button beneath.
    ico_hero->setTouchable(false);
    addChild(ico_hero);
    // Reaches 6 past the cell on both sides to give longer names room.
    txt_name = L::text(-6, 102, WIDTH + 12, 28, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_name);
}

}  // namespace game::view::viewBase
