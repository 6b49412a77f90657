/*
 * Lays out the ranking window with two tabs on the left and two lists that share one rectangle on
 * the right. The constructor positions the parts, then names and registers them from one table.
 * dispose releases those same five parts before handing over to the base class, so a part added to
 * the table usually belongs in dispose too.
 */
#include "client/game/view/viewBase/RankDlgBase.h"

#include "client/game/view/viewBase/TabLayout.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

RankDlgBase::RankDlgBase() : TabDialog(false) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, 900, 580));
    addChild(L::image("ui_paihangbang_taitou_wenzi", 330, 10));
    // The backing extends 6 beyond the lists on every side.
    addChild(L::scale9("ui_dicengying02_jiemian", LIST_X - 6, LIST_Y - 6, LIST_W + 12, LIST_H + 12));
    tab_1 = TabLayout::tab("tab_1", 18, 50, 28);
    tab_2 = TabLayout::tab("tab_2", 18, 122, 28);
    addChild(tab_1);
    addChild(tab_2);
    list_pvp = std::make_shared<engine::List>();
    list_rich = std::make_shared<engine::List>();
    // list_rich is added second and lies over list_pvp, so the two are meant to be shown in turn.
    for (const auto& l : {list_pvp, list_rich}) {
        l->setSize(LIST_W, LIST_H);
        l->setPosition(LIST_X, LIST_Y);
        addChild(l);
    }
    // At y 454, which leaves the strip down to 580 free below the lists.
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", LIST_X, LIST_Y + LIST_H + 10, LIST_W, 4));
    btn_close = L::button("ui_guanbi01_anniu", 850, -16);
    addChild(btn_close);
    const std::pair<const char*, engine::Ptr<engine::DisplayObject>> fields[] = {{"tab_1", tab_1},
                                                                                 {"tab_2", tab_2},
                                                                                 {"btn_close", btn_close},
                                                                                 {"list_pvp", list_pvp},
                                                                                 {"list_rich", list_rich}};
    // One string serves as both display name and registered name, so the two cannot drift apart.
    for (const auto& [name, object] : fields) {
        object->setName(name);
        registerField(name, object);
    }
}

// Null parts are skipped. The children go first, while the base class is still intact.
void RankDlgBase::dispose() {
    for (const engine::Ptr<engine::DisplayObject>& d :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{tab_1, tab_2, btn_close, list_pvp,
                                                                   list_rich})
        if (d) d->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::viewBase
