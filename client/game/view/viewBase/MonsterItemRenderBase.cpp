/*
 * Stacks a backing frame, a portrait and two alternative overlay frames into one list tile.
 */
#include "client/game/view/viewBase/MonsterItemRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MonsterItemRenderBase::MonsterItemRenderBase() {
    addChild(L::image("ui_touxiangdi02_01", 7, 0, 95, 95));
    // The 81-wide portrait is centred in the 95-wide frame: 7 + (95 - 81) / 2 = 14.
    head = L::image("head", 14, 7, 81, 81);
    headBtn1 = L::image("ui_touxiangdi02_02", 7, 0, 95, 95);
    headBtn2 = L::image("ui_touxiangdi02_03", 7, 0, 95, 95);
    head->setName("head");
    headBtn1->setName("headBtn1");
    headBtn2->setName("headBtn2");
    setSize(W, H);
    // Touches pass these layers by. headBtn2 comes last, so it covers headBtn1 when both are
    // visible.
    for (const auto& i : {head, headBtn1, headBtn2}) {
        i->setTouchable(false);
        addChild(i);
    }
}

}  // namespace game::view::viewBase
