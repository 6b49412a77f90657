/*
 * Builds the fixed frame of the achievements dialog in its constructor, adding children from back
 * to front. The tabs and the close button are also registered under their member names, so a
 * renamed member needs its registered name changed too.
 */
#include "client/game/view/viewBase/AchievementDlgBase.h"

#include "client/game/view/viewBase/TabLayout.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

AchievementDlgBase::AchievementDlgBase() : TabDialog(false) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(L::scale9("ui_taitoudi01_jiemian", 20, 8, WIDTH - 40, 60));
    addChild(L::scale9("ui_mingzidi01", (WIDTH - 300) / 2, 14, 300, 48));
    auto title = L::image("ui_rongyuzhidi_taitou_wenzi", 0, 12);
    // The title can be centred only once its image exists, as its width comes from the picture.
    title->setX((WIDTH - title->width()) / 2);
    addChild(title);
    int i = 0;
    // Tabs step down by 72 from PANEL_Y, at y 78, 150, 222 and 294.
    for (auto* tab : {&tab_1, &tab_2, &tab_3, &tab_4}) {
        *tab = TabLayout::tab("tab_" + std::to_string(i + 1), 10, PANEL_Y + static_cast<float>(i) * 72, 28,
                              100, 64);
        (*tab)->setText("lable");
        addChild(*tab);
        registerField((*tab)->name(), *tab);
        ++i;
    }
    btn_close = L::button("ui_guanbi01_anniu", WIDTH - 70, 6);
    addChild(btn_close);
    registerField("btn_close", btn_close);
}

void AchievementDlgBase::dispose() {
    // The controls go before the base class, and an empty pointer is skipped.
    for (const engine::Ptr<engine::DisplayObject>& d :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{tab_1, tab_2, tab_3, tab_4, btn_close})
        if (d) d->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::viewBase
