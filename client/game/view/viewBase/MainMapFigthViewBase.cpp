/*
 * Lays out the stage panel: backgrounds and ornaments are added as they are made, so they lie
 * beneath the controls, which are created first and then named, added and registered together in
 * one loop. The order of that loop is therefore the stacking order of the controls. Texts and
 * lists get only their geometry and style here.
 */
#include "client/game/view/viewBase/MainMapFigthViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MainMapFigthViewBase::MainMapFigthViewBase() : View(false) {
    bgImage3 = L::scale9("ui_dicengying02_jiemian", 0, 0, 812, 510);
    addChild(bgImage3);
    // Keeps 10 pixels from the panel's edges: 10 + 792 + 10 = 812 across and 400 + 100 + 10 = 510
    // down.
    bgImage1 = L::scale9("ui_dicengying02_jiemian", 10, 400, 792, 100);
    bgImage1->setAlpha(0.25f);
    addChild(bgImage1);
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", 20, 70, 772, 6));
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 20, 390, 772, 6));
    addChild(L::image("ui_zhuangshihuawen01_jiemian", 8, 8));
    addChild(L::image("ui_zhuangshihuawen02_jiemian", 770, 8));
    txt_pointName = L::text(200, 16, 412, 40, 30, 0xFFE0A0, engine::HAlign::Center);
    txt_power = L::text(40, 84, 160, 30, 22, 0xFFFFFF, engine::HAlign::Left);
    addChild(L::image("ui_tili01_tubiao", 200, 86, 26, 26));
    txt_powerNum = L::text(232, 84, 80, 30, 22, 0x66FF00, engine::HAlign::Left);
    // The stars are 44 wide and start 50 apart, which leaves gaps of 6.
    star_0 = L::image("zhandoupingxing", 640, 80, 44, 44);
    star_1 = L::image("zhandoupingxing", 690, 80, 44, 44);
    star_2 = L::image("zhandoupingxing", 740, 80, 44, 44);
    txt_zheng = L::text(40, 126, 200, 28, 22, 0xFFFFFF, engine::HAlign::Left);
    list_monster = std::make_shared<engine::List>();
    list_monster->setPosition(110, 158);
    list_monster->setSize(590, 95);
    txt_goods = L::text(40, 262, 200, 28, 22, 0xFFFFFF, engine::HAlign::Left);
    list_goods = std::make_shared<engine::List>();
    list_goods->setPosition(110, 290);
    list_goods->setSize(590, 105);
    // This button and emBtn_Scale9Button share one rectangle as the two faces of the mode toggle;
    // while both are visible, the one added later lies on top.
    noamBtn_Scale9Button = L::button9("ui_hong03_01_anniu", 24, 14, 160, 56, 22, 0xFFFFFF);
    emBtn_Scale9Button = L::button9("ui_lv03_01_anniu", 24, 14, 160, 56, 22, 0xFFFFFF);
    // The three buttons are 180 wide with gaps of 16 and run from x 120 to 692, leaving 120 on
    // each side of the 812 panel.
    sdBtns_Scale9Button = L::button9("ui_lan03_01_anniu", 120, 420, 180, 66, 24, 0xFFFFFF);
    sdBtn_Scale9Button = L::button9("ui_lan03_01_anniu", 316, 420, 180, 66, 24, 0xFFFFFF);
    figthBtn_Scale9Button = L::button9("ui_lv03_01_anniu", 512, 420, 180, 66, 24, 0xFFFFFF);
    txt_quang = L::text(20, 470, 80, 24, 18, 0xFFFFFF, engine::HAlign::Left);
    txt_quangNum = L::text(100, 470, 80, 24, 18, 0xFFFFFF, engine::HAlign::Left);
    // Reaches past the panel's corner: 8 pixels to the right (760 + 60 = 820) and 10 above.
    btn_close = L::button("ui_guanbi01_anniu", 760, -10, 60, 60);
    // Holds each control as a DisplayObject, so controls of different classes fit in one list.
    struct F {
        const char* name;
        engine::Ptr<engine::DisplayObject> o;
    };
    for (const auto& f :
         {F{"txt_pointName", txt_pointName}, F{"txt_power", txt_power}, F{"txt_powerNum", txt_powerNum},
          F{"star_0", star_0}, F{"star_1", star_1}, F{"star_2", star_2}, F{"txt_zheng", txt_zheng},
          F{"list_monster", list_monster}, F{"txt_goods", txt_goods}, F{"list_goods", list_goods},
          F{"noamBtn_Scale9Button", noamBtn_Scale9Button}, F{"emBtn_Scale9Button", emBtn_Scale9Button},
          F{"sdBtns_Scale9Button", sdBtns_Scale9Button}, F{"sdBtn_Scale9Button", sdBtn_Scale9Button},
          F{"figthBtn_Scale9Button", figthBtn_Scale9Button}, F{"txt_quang", txt_quang},
          F{"txt_quangNum", txt_quangNum}, F{"btn_close", btn_close}}) {
        f.o->setName(f.name);
        addChild(f.o);
        registerField(f.name, f.o);
    }
    // Touches pass the stars by, as they only show a rating.
    for (const auto& s : {star_0, star_1, star_2}) s->setTouchable(false);
}

}  // namespace game::view::viewBase
