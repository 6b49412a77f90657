/*
 * Layers the tile as button, icon and frame, with the upper two made untouchable so that taps
 * reach the button under them.
 */
#include "client/game/view/viewBase/BuyRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

BuyRenderBase::BuyRenderBase() {
    bg = L::button("ui_daojukuangdi", 0, 0, 98, 98);
    addChild(bg);
    icon = L::image("icon_3", 2, 4, 94, 90);
    icon->setTouchable(false);
    addChild(icon);
    quality = L::image("ui_daojukuang01", 0, 0, 98, 98);
    quality->setTouchable(false);
    addChild(quality);
}

}  // namespace game::view::viewBase
