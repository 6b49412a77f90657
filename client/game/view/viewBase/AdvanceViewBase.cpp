/*
 * Creates the widgets of the quality-advance tab at fixed positions and registers the ones that
 * are looked up by name. Most become children of the view here, in drawing order; icon, quality
 * and lock are created without a parent and do not show until they are added to one.
 */
#include "client/game/view/viewBase/AdvanceViewBase.h"

#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/viewBase/HeroDialogBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

AdvanceViewBase::AdvanceViewBase() : View(true) {
    addChild(L::image("ui_yingxiongjinjie_taitou_wenzi", HeroDialogBase::PLATE_X, HeroDialogBase::PLATE_Y));
    addChild(L::image("ui_zhishijiantou01_tubiao", 300, 140));
    // Two columns, centred on x 240 and 400, hold the hero now and next, with the arrow between
    // them and each grade under its name.
    hero_name0 = L::text(150, 214, 180, 30, 22, 0xFFFFFF, engine::HAlign::Center);
    hero_name1 = L::text(310, 214, 180, 30, 22, 0xFFFFFF, engine::HAlign::Center);
    hero_jie0 = L::text(150, 240, 180, 30, 22, 0x00FF00, engine::HAlign::Center);
    hero_jie1 = L::text(310, 240, 180, 30, 22, 0x00FF00, engine::HAlign::Center);
    bg_but = L::button("ui_daojukuangdi", 90, 300, 98, 98);
    bg_but->setName("bg_but");
    // Icon and quality are placed in the slot's own space, not the view's: the quality frame
    // matches the 98 x 98 slot and the icon is inset by 5.
    icon = L::image("icon_20001", 5, 5, 89, 89);
    quality = L::image("ui_daojukuang01", 0, 0, 98, 98);
    advanceNumTitle = L::text(200, 300, 140, 30, 22, 0xFFFFFF, engine::HAlign::Left);
    advanceNum = L::text(340, 300, 120, 30, 22, 0x00FF00, engine::HAlign::Left);
    advanceGlodTitle = L::text(200, 340, 140, 30, 22, 0xFFFFFF, engine::HAlign::Left);
    gold = L::image("ui_jinbi01_tubiao", 340, 342, 25, 26);
    advanceGlod = L::text(370, 340, 120, 30, 22, 0x00FF00, engine::HAlign::Left);
    // The tip covers the same area as the material count and price, so showing both at once would
    // overlap them.
    maxTis2 = L::text(90, 320, 380, 40, 24, 0xFFFF00, engine::HAlign::Center);
    advanceBtn_Scale9Button = L::button9("ui_hong03_01_anniu", 190, 380, 186, 70, 26);
    advanceBtn_Scale9Button->setName("advanceBtn_Scale9Button");
    lock = L::image("ui_world_nandusuo", 375, 120);
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             hero_name0, hero_name1, hero_jie0, hero_jie1, bg_but, advanceNumTitle, advanceNum,
             advanceGlodTitle, gold, advanceGlod, maxTis2, advanceBtn_Scale9Button})
        addChild(c);
    // The rows receive this view while it is still being constructed, so a virtual call made on it
    // from their constructor would not reach a derived class.
    stats = std::make_shared<heroHall::render::HeroStatRows>(*this, 0);
    stats->setPosition(456, 80);
    addChild(stats);
    registerField("advanceBtn_Scale9Button", advanceBtn_Scale9Button);
    registerField("bg_but", bg_but);
    registerField("advanceNum", advanceNum);
    registerField("advanceGlod", advanceGlod);
    registerField("maxTis2", maxTis2);
    registerField("hero_jie0", hero_jie0);
    registerField("hero_jie1", hero_jie1);
    registerField("lock", lock);
}

}  // namespace game::view::viewBase
