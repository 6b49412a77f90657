/*
 * Lays out one winner row in its constructor, with the plate added first so that both texts are
 * drawn over it.
 */
#include "client/game/view/viewBase/LastItemRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

LastItemRenderBase::LastItemRenderBase() {
    setSize(WIDTH, HEIGHT);
    plate = L::scale9("ui_dicengying02_jiemian", 0, 0, WIDTH, HEIGHT);
    plate->setAlpha(0.5f);
    addChild(plate);
    // The columns meet at x 168 and fill the row: 168 + 336 = 504, which is WIDTH.
    nameTxt = L::text(0, 2, 168, 28, 20, 0xFFFFFF, engine::HAlign::Center);
    awardTxt = L::text(168, 2, 336, 28, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(nameTxt);
    addChild(awardTxt);
}

}  // namespace game::view::viewBase
