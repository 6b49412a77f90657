/*
 * Lays out the star-rise tab: heading, soul bar, price line and two buttons on the left, stat rows
 * on the right. The heading takes its place from HeroDialogBase, so this view has to lie at that
 * dialog's origin for the picture to meet the name plate. The progress bar is made of a fixed
 * track, a separate fill above it and a text on top.
 */
#include "client/game/view/viewBase/HeroRisingStarViewBase.h"

#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/viewBase/HeroDialogBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

HeroRisingStarViewBase::HeroRisingStarViewBase() : View(true) {
    addChild(L::image("ui_yingxiongshengxing_taitou_wenzi", HeroDialogBase::PLATE_X, HeroDialogBase::PLATE_Y));
    addChild(L::image("ui_zhishijiantou01_tubiao", 300, 140));
    addChild(L::scale9("ui_yingxionghundi_jindutiao", 140, 290, BAR_W, BAR_H));
    // The fill is wrapped in a sprite whose origin is the track's left edge, with the picture at
    // 0, 0. Scaling the sprite's width therefore shortens the fill from the right and keeps its
    // start in place. It is built at full length.
    bar = std::make_shared<engine::Sprite>();
    bar->setName("bar");
    bar->setPosition(140, 290);
    bar->addChild(L::image("ui_yingxionghunding_jindutiao", 0, 0, BAR_W, BAR_H));
    addChild(bar);
    txt_percent = L::text(140, 294, BAR_W, 30, 22, 0xFFFFFF, engine::HAlign::Center);
    addChild(L::image("ui_yingxionghun_tubiao_01", 140, 340, 28, 28));
    text_coin = L::text(172, 338, 160, 30, 22, 0xFFFFFF, engine::HAlign::Left);
    text_coinValue = L::text(332, 338, 120, 30, 22, 0x00FF00, engine::HAlign::Left);
    sxBtn_Scale9Button = L::button9("ui_hong03_01_anniu", 90, 380, 186, 70, 26);
    sxBtn_Scale9Button->setName("sxBtn_Scale9Button");
    addbtn_Scale9Button = L::button9("ui_lv03_01_anniu", 290, 380, 186, 70, 26);
    addbtn_Scale9Button->setName("addbtn_Scale9Button");
    // Runs after the bar has been added, which keeps txt_percent readable over the fill.
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             txt_percent, text_coin, text_coinValue, sxBtn_Scale9Button, addbtn_Scale9Button})
        addChild(c);
    stats = std::make_shared<heroHall::render::HeroStatRows>(*this, 0);
    stats->setPosition(456, 80);
    addChild(stats);
    registerField("sxBtn_Scale9Button", sxBtn_Scale9Button);
    registerField("addbtn_Scale9Button", addbtn_Scale9Button);
    registerField("text_coin", text_coin);
    registerField("text_coinValue", text_coinValue);
    registerField("txt_percent", txt_percent);
    registerField("bar", bar);
}

}  // namespace game::view::viewBase
