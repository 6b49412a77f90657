/*
 * Assembles the town HUD from two ready-made bars and its own buttons, pictures and badge text.
 * The order of the addChild calls decides what covers what, and the table at the end registers
 * every part under its field name. Neither bar is given a position here, so both start at the
 * view's origin.
 */
#include "client/game/view/viewBase/CityIconBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

CityIconBase::CityIconBase() : View(false) {
    cityMenubar = com::view::Clickable::create<city::CityMenuBar>();
    cityMenubar->setName("cityMenubar");
    addChild(cityMenubar);
    btn_strategy = L::button("icon_renwu_tubiao", 14, 150, 80, 80);
    btn_strategy->setName("btn_strategy");
    addChild(btn_strategy);
    cityAticveBar = com::view::Clickable::create<city::CityActiveBar>();
    cityAticveBar->setName("cityAticveBar");
    addChild(cityAticveBar);
    // The portrait button goes between bg1 and bg2, 10 inside their 120 x 120 area. Both pictures
    // refuse touches, as bg2 would otherwise take the taps meant for the portrait beneath it.
    bg1 = L::image("ui_touxiangdi01_01", 4, 4, 120, 120);
    bg1->setTouchable(false);
    addChild(bg1);
    ico_hero = L::button("photo_525", 14, 14, 100, 100);
    ico_hero->setName("ico_hero");
    addChild(ico_hero);
    bg2 = L::image("ui_touxiangdi01_02", 4, 4, 120, 120);
    bg2->setTouchable(false);
    addChild(bg2);
    // The badge starts at y 112 while the portrait frame reaches down to 124, so it is added after
    // the frame to stay on top.
    btn_vip = L::button("ui_vipzuoshang01_tubiao", 20, 112, 88, 34);
    btn_vip->setName("btn_vip");
    addChild(btn_vip);
    txt_vip = L::text(20, 112, 88, 34, 24, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_vip);
    btn_tcouh = L::button("icon_dakaicaozuolan_tubiao", 0, 4, 86, 86);
    btn_tcouh->setName("btn_tcouh");
    addChild(btn_tcouh);
    for (const auto& [n, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"cityMenubar", cityMenubar},
             {"btn_strategy", btn_strategy},
             {"cityAticveBar", cityAticveBar},
             {"bg1", bg1},
             {"ico_hero", ico_hero},
             {"bg2", bg2},
             {"btn_vip", btn_vip},
             {"txt_vip", txt_vip},
             {"btn_tcouh", btn_tcouh}})
        registerField(n, o);
}

}  // namespace game::view::viewBase
