/*
 * Lays out the draw tab at fixed positions and registers its controls by name; the list_orb sprite
 * starts empty at the grid's origin.
 */
#include "client/game/view/viewBase/MagicObrGetViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MagicObrGetViewBase::MagicObrGetViewBase() : View(false) {
    setPosition(20, 130);
    // The plate leaves 8 pixels round six by three cells of 98: it starts at (12, 102) and
    // measures 604 by 310.
    addChild(L::scale9("ui_dicengying02_jiemian", GRID_X - 8, GRID_Y - 8, 6 * 98 + 16, 3 * 98 + 16));
    engine::Ptr<engine::Image>* arrows[] = {&up_1, &up_2, &up_3, &up_4};
    // k counts from 0 but the names from 1: k = 2 fills up_3 at x 357 and registers it as "up_3".
    for (int k = 0; k < 4; ++k) {
        *arrows[k] = L::image(k == 0 ? "ui_zhishijiantou01_tubiao" : "ui_zhishijiantou02_tubiao",
                              20 + 120 * static_cast<float>(k) + 97, 38);
        addChild(*arrows[k]);
        registerField("up_" + std::to_string(k + 1), *arrows[k]);
    }
    list_orb = std::make_shared<engine::Sprite>();
    list_orb->setPosition(GRID_X, GRID_Y);
    addChild(list_orb);
    btn_automatic = L::button("ui_yuanhonganniu01_anniu", 680, 0);
    addChild(btn_automatic);
    sell_Scale9Button = L::button9("ui_lan03_01_anniu", 640, 160, 186, 70, 26);
    complete_Scale9Button = L::button9("ui_lv03_01_anniu", 640, 260, 186, 70, 26);
    addChild(sell_Scale9Button);
    addChild(complete_Scale9Button);
    registerField("list_orb", list_orb);
    registerField("btn_automatic", btn_automatic);
    registerField("sell_Scale9Button", sell_Scale9Button);
    registerField("complete_Scale9Button", complete_Scale9Button);
}

// Takes the 1-based number used in the registered names; a k outside 1 to 4 gives null.
engine::Ptr<engine::Image> MagicObrGetViewBase::arrow(int k) const {
    return k == 1 ? up_1 : k == 2 ? up_2 : k == 3 ? up_3 : k == 4 ? up_4 : nullptr;
}

}  // namespace game::view::viewBase
