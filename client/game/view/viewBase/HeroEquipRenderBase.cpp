/*
 * Stacks the parts of an item slot from the background button up to the corner mark, in the order
 * of the list at the end of the constructor. Nothing is hidden here, so the code that fills the
 * cell decides what is visible.
 */
#include "client/game/view/viewBase/HeroEquipRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroEquipRenderBase::HeroEquipRenderBase() {
    but_bg = L::button("ui_daojukuangdi", 0, 0, 98, 98);
    but_bg->setName("but_bg");
    tag_equip = L::image("ui_yingxiongshengdian_wuqikuangbiaozhi1", 5, 5, 89, 89);
    // Has the same rectangle as tag_equip and is added after it, so a shown item covers the slot
    // mark.
    ico_equip = L::image("icon_20001", 5, 5, 89, 89);
    quality = L::image("ui_daojukuang01", 0, 0, 98, 98);
    txt_level = L::text(18, 58, 74, 36, 24, 0x00FF00, engine::HAlign::Right);
    tag_add = L::image("ui_zengjia02_anniu", 2, 2, 26, 29);
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             but_bg, tag_equip, ico_equip, quality, txt_level, tag_add})
        addChild(part);
}

}  // namespace game::view::viewBase
