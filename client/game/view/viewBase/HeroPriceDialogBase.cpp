/*
 * Shows a hero before and after an advance as two portraits with an arrow between them, above the
 * stat rows. Title and portraits are children of one sprite, so they can be moved or hidden
 * together, while the frame, the separator and the rows stay. That sprite keeps its position at
 * the origin, so its children use the dialog's coordinates.
 */
#include "client/game/view/viewBase/HeroPriceDialogBase.h"

#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroPriceDialogBase::HeroPriceDialogBase() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 420, 420));
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 20, 170, 380, 2));
    view_evo = std::make_shared<engine::Sprite>();
    view_evo->setName("view_evo");
    view_evo->addChild(L::image("ui_mingzidi01", 60, 10, 300, 40));
    text_Title = L::text(60, 12, 300, 36, 26, 0xFFFF00, engine::HAlign::Center);
    text_Title->setName("text_Title");
    view_evo->addChild(text_Title);
    // The two slots mirror each other about x = 210, the middle of the dialog: the left one ends
    // at 168 and the right one starts at 252, each 42 units away.
    view_evo->addChild(L::image("ui_daojukuangdi", 70, 60, 98, 98));
    view_evo->addChild(L::image("ui_daojukuangdi", 252, 60, 98, 98));
    icon = L::image("photo_525", 72, 62, 94, 94);
    icon1 = L::image("photo_525", 254, 62, 94, 94);
    quality = L::image("ui_touxiangkuang_07", 69, 59, 100, 100);
    quality1 = L::image("ui_touxiangkuang_07", 251, 59, 100, 100);
    // Adds the portraits first and the quality frames after them, so that the frames, 3 units
    // larger on each side, lie on top. One braced list is enough here as all four are images.
    for (const auto& c : {icon, icon1, quality, quality1}) view_evo->addChild(c);
    view_evo->addChild(L::image("ui_zhishijiantou01_tubiao", 186, 90));
    icon->setName("icon");
    icon1->setName("icon1");
    quality->setName("quality");
    quality1->setName("quality1");
    addChild(view_evo);
    // Passes 1 here, where HeroInfoDialogBase and HeroRisingStarViewBase pass 0.
    stats = std::make_shared<heroHall::render::HeroStatRows>(*this, 1);
    stats->setPosition(20, 180);
    addChild(stats);
    registerField("view_evo", view_evo);
}

}  // namespace game::view::viewBase
