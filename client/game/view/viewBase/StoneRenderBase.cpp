/*
 * Assembles one stone cell by stacking its parts in a 98-wide square, with the picture inset by 4
 * on each side (4 + 90 + 4 = 98).
 */
#include "client/game/view/viewBase/StoneRenderBase.h"

#include "client/game/common/Res.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

StoneRenderBase::StoneRenderBase() {
    btn_bg = L::button("ui_daojukuangdi", 0, 0, 98, 98);
    btn_bg->setName("btn_bg");
    icon = L::image("ui_daojukuangdi", 4, 4, 90, 90);
    icon->setName("icon");
    quality = L::image(common::Res::getQualityToolTextures(0), 0, 0, 98, 98);
    count = L::text(8, 62, 84, 30, 20, 0x00FF00, engine::HAlign::Left);
    count->setName("count");
    // Children draw in the order added: the picture over the button, the quality frame over the
    // picture, the count on top.
    for (const auto& part :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{btn_bg, icon, quality, count})
        addChild(part);
}

}  // namespace game::view::viewBase
