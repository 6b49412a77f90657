/*
 * Builds one cell from a button, item picture, quality frame, hidden mark and two texts, and then
 * fixes its size.
 */
#include "client/game/view/viewBase/GoodsGuideGridBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

GoodsGuideGridBase::GoodsGuideGridBase() {
    but_bg = L::button("ui_daojukuangdi", 0, 0, 98, 98);
    but_bg->setName("but_bg");
    // A margin of 4 on each side centres the 90-wide picture in the 98-wide button.
    ico_equip = L::image("icon_20001", 4, 4, 90, 90);
    ico_quality = L::image("ui_daojukuang01", 0, 0, 98, 98);
    hun = L::image("ui_yingxionghun_tubiao_02", 0, 0);
    hun->setVisible(false);
    txt_level = L::text(0, 2, 98, 24, 18, 0xFFFFFF, engine::HAlign::Center);
    txt_level->setName("txt_level");
    // The name reaches 10 past the button on both sides, so it stays centred beneath it.
    txt_name = L::text(-10, 100, 118, 30, 20, 0xFFFFFF, engine::HAlign::Center);
    txt_name->setName("txt_name");
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             but_bg, ico_equip, ico_quality, hun, txt_level, txt_name})
        addChild(c);
    setSize(kWidth, kHeight);
}

}  // namespace game::view::viewBase
