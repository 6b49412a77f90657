/*
 * Builds the tavern's frame, its three tabs and the close button, and releases those buttons on
 * disposal. The tabs are made in one loop that fills the members and registers them.
 */
#include "client/game/view/viewBase/TavernDialogBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

TavernDialogBase::TavernDialogBase() : TabDialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 24, 64, WIDTH - 48, 6));
    addChild(L::image("ui_jiuguan_taitou_wenzi", (WIDTH - 240) / 2, 8));
    // Pointers to the members let the loop assign tab_1 to tab_3 by index.
    engine::Ptr<com::components::TabButton>* tabs[] = {&tab_1, &tab_2, &tab_3};
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_shared<com::components::TabButton>(LayoutKit::texture("ui_TAB02_anniu"),
                                                              LayoutKit::texture("ui_TAB01_anniu"), "lable");
        t->setFontSize(22);
        // Tabs stand 84 apart below the panel's top: y 86, 170 and 254.
        t->setPosition(14, PANEL_Y + 10 + 84 * static_cast<float>(i));
        addChild(t);
        *tabs[i] = t;
        // The index starts at 0 but the names at 1, so tabs[0] is registered as "tab_1".
        registerField("tab_" + std::to_string(i + 1), t);
    }
    btn_close = L::button("ui_guanbi01_anniu", WIDTH - 66, 6);
    addChild(btn_close);
    registerField("btn_close", btn_close);
}

void TavernDialogBase::dispose() {
    // A repeated call returns here, before it reaches the tabs and the button again.
    if (isDisposed()) return;
    for (auto* t : {&tab_1, &tab_2, &tab_3})
        if (*t) (*t)->dispose();
    if (btn_close) btn_close->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::viewBase
