/*
 * Builds a gift tile whose slot is a button, with the picture, frame and texts placed in the
 * button's content.
 */
#include "client/game/view/viewBase/VipRewardRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

VipRewardRenderBase::VipRewardRenderBase() {
    setSize(WIDTH, HEIGHT);
    bg = WidgetLayout::button("ui_daojukuangdi", 0, 0, 98, 98);
    bg->setName("bg");
    addChild(bg);
    ico_goods = WidgetLayout::image("ui_daojukuangdi", 4, 4, 90, 90);
    // The slot texture only holds the place here, so the picture stays hidden until a real one is
    // set.
    ico_goods->setVisible(false);
    quality = WidgetLayout::image("ui_daojukuang01", 0, 0, 98, 98);
    txt_num = WidgetLayout::text(6, 66, 86, 28, 18, 0xFFFFFF, engine::HAlign::Left);
    // Wider than the slot but centred on it: -16 to 114 has its middle at 49, half of 98.
    txt_name = WidgetLayout::text(-16, 100, 130, 30, 18, 0xFFFFCC, engine::HAlign::Center);
    for (const auto& part :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{ico_goods, quality, txt_num, txt_name}) {
        // Lets touches pass through the parts to the button beneath.
        part->setTouchable(false);
        bg->contents()->addChild(part);
    }
}

}  // namespace game::view::viewBase
