/*
 * Puts a band at the back and fills it from a table of buttons, each created, named, added and
 * registered in one loop. To add or reorder buttons, change the table; its order runs from top to
 * bottom.
 */
#include "client/game/view/viewBase/CityMenuBarBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

CityMenuBarBase::CityMenuBarBase() : View(true) {
    bg_btn = L::scale9("ui_dicengying02_jiemian", 0, 0, 98, 640);
    addChild(bg_btn);
    struct B {
        engine::Ptr<engine::Button>* field;
        const char* name;
        const char* texture;
    };
    const B buttons[] = {{&btn_xingyun, "btn_xingyun", "icon_xingyunxing_tubiao"},
                         {&btn_pic, "btn_pic", "icon_tujian_tubiao"},
                         {&btn_reward, "btn_reward", "icon_chengjiu_tubiao"},
                         {&btn_mail, "btn_mail", "icon_youxiang_tubiao"},
                         {&btn_bag, "btn_bag", "icon_beibao_tubiao"}};
    // Tops run 120, 220 and so on to 520, so the fifth button ends at 606, inside the band's 640.
    float y = 120;
    for (const auto& b : buttons) {
        *b.field = L::button(b.texture, 6, y, 86, 86);
        (*b.field)->setName(b.name);
        addChild(*b.field);
        registerField(b.name, *b.field);
        y += 100;
    }
    registerField("bg_btn", bg_btn);
}

}  // namespace game::view::viewBase
