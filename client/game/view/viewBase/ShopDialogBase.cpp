/*
 * Assembles the shop dialog: the shared frame first, then tabs, offer list and buttons, which one
 * loop adds and registers. The loop's order is also the drawing order.
 */
#include "client/game/view/viewBase/ShopDialogBase.h"

#include "client/game/view/viewBase/OrbShopLayout.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

ShopDialogBase::ShopDialogBase() : TabDialog(false) {
    OrbShopLayout::frame(*this, WIDTH, HEIGHT, "ui_shangdian_taitou_wenzi");
    // Tabs stand 160 apart.
    tab_1 = OrbShopLayout::tab("tab_1", 30, 80);
    tab_2 = OrbShopLayout::tab("tab_2", 190, 80);
    tab_3 = OrbShopLayout::tab("tab_3", 350, 80);
    list_shop = std::make_shared<engine::List>();
    // The list spans 27 to 773, leaving 27 at either side of the 800.
    list_shop->setPosition(27, 130);
    list_shop->setSize(746, 421);
    // The button's lower edge, 76 + 60 = 136, reaches 6 into the list's area, so it is added after
    // the list to lie on top.
    changeScale9Button = L::button9("ui_hong03_01_anniu", WIDTH - 220, 76, 186, 60, 26);
    btn_close = L::button("ui_guanbi01_anniu", WIDTH - 64, 4);
    for (const auto& [name, object] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"tab_1", tab_1},
             {"tab_2", tab_2},
             {"tab_3", tab_3},
             {"list_shop", list_shop},
             {"changeScale9Button", changeScale9Button},
             {"btn_close", btn_close}}) {
        addChild(object);
        registerField(name, object);
    }
}

}  // namespace game::view::viewBase
