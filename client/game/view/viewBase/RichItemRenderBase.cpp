/*
 * Builds a rich-list row of three centred text columns, each a third of the width: 504 / 3 = 168.
 */
#include "client/game/view/viewBase/RichItemRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

RichItemRenderBase::RichItemRenderBase() {
    setSize(WIDTH, HEIGHT);
    // The plate is 30 high in a row of 33, leaving 3 free below it. Its alpha does not fade the
    // texts, which are siblings and not children.
    plate = L::scale9("ui_dicengying02_jiemian", 0, 0, WIDTH, 30);
    plate->setAlpha(0.5f);
    addChild(plate);
    nameTxt = L::text(0, 2, 168, 28, 20, 0xFFFFFF, engine::HAlign::Center);
    valuesTxt = L::text(168, 2, 168, 28, 20, 0xFFFFFF, engine::HAlign::Center);
    starTxt = L::text(336, 2, 168, 28, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(nameTxt);
    addChild(valuesTxt);
    addChild(starTxt);
}

}  // namespace game::view::viewBase
