/*
 * Builds the dialog's window by passing the dialog itself to the shared frame helper, keeping the
 * title it returns, then adding and registering the tabs and close button.
 */
#include "client/game/view/viewBase/MagicOrbDiaBase.h"

#include "client/game/view/viewBase/OrbShopLayout.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

MagicOrbDiaBase::MagicOrbDiaBase() : TabDialog(false) {
    Title = OrbShopLayout::frame(*this, WIDTH, HEIGHT, "ui_baozhu_taitou_wenzi");
    tab_1 = OrbShopLayout::tab("tab_1", 30, 80);
    tab_2 = OrbShopLayout::tab("tab_2", 190, 80);
    // The position follows WIDTH: 880 - 64 = 816.
    btn_close = WidgetLayout::button("ui_guanbi01_anniu", WIDTH - 64, 4);
    addChild(tab_1);
    addChild(tab_2);
    addChild(btn_close);
    registerField("tab_1", tab_1);
    registerField("tab_2", tab_2);
    registerField("btn_close", btn_close);
}

}  // namespace game::view::viewBase
