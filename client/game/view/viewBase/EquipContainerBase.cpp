/*
 * Builds the slot from five parts stacked back to front, each named so that it can be told apart
 * among the children.
 */
#include "client/game/view/viewBase/EquipContainerBase.h"

#include "client/game/common/Res.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

EquipContainerBase::EquipContainerBase() {
    btnBg = L::button("ui_daojukuangdi", 0, 0, SIZE, SIZE);
    btnBg->setName("btnBg");
    // The picture is 9 smaller than the slot, which leaves 4.5 free on each side.
    icon = L::image("ui_daojukuangdi", (SIZE - 89) / 2, (SIZE - 89) / 2, 89, 89);
    icon->setName("icon");
    icon->setVisible(false);
    quality = L::image(common::Res::getQualityToolTextures(0), 0, 0, SIZE, SIZE);
    quality->setName("quality");
    ad = L::image("ui_zengjia02_anniu", 0, 0);
    // The mark keeps its texture's own size, so it can be centred only once it exists.
    ad->setPosition((SIZE - ad->width()) / 2, (SIZE - ad->height()) / 2);
    ad->setName("ad");
    txt = L::text(4, 62, 88, 30, 20, 0x00FF00, engine::HAlign::Right);
    txt->setName("txt");
    for (const auto& part :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{btnBg, icon, quality, ad, txt})
        addChild(part);
}

}  // namespace game::view::viewBase
