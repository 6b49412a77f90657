/*
 * Builds a square cell as a stack of layers, with the button at the bottom and the portrait,
 * frame, lock and three centred texts above it.
 */
#include "client/game/view/viewBase/MercenaryIconBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MercenaryIconBase::MercenaryIconBase() {
    setSize(SIZE, SIZE);
    but_bg = L::button("ui_daojukuangdi", 0, 0);
    addChild(but_bg);
    // Inset by 4 on each side: 4 + 90 + 4 = 98.
    imageIcon = L::image("photo_30001", 4, 4, 90, 90);
    qualitybg = L::image("ui_touxiangkuang_01", 0, 0, SIZE, SIZE);
    lockImage = L::image("ui_world_nandusuo", 30, 30);
    // txt_1 and txt_2 share one rectangle, so they overprint if both show text.
    txt_1 = L::text(0, 2, SIZE, 24, 16, 0xFF0000, engine::HAlign::Center);
    txt_2 = L::text(0, 2, SIZE, 24, 18, 0xFFFFFF, engine::HAlign::Center);
    txt_3 = L::text(0, 60, SIZE, 24, 20, 0xFF0000, engine::HAlign::Center);
    // List order is drawing order; the element type is spelled out because images and text fields
    // give a braced list no common type to deduce.
    for (const engine::Ptr<engine::DisplayObject>& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{imageIcon, qualitybg, lockImage, txt_1,
                                                                   txt_2, txt_3})
        addChild(c);
}

}  // namespace game::view::viewBase
