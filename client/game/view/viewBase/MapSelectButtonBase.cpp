#include "client/game/view/viewBase/MapSelectButtonBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MapSelectButtonBase::MapSelectButtonBase() : View(true) {
    auto pointer = L::image("ui_ditu_zhishibiaoshi", 0, 0, 74, 30);
    pointer->setScaleX(-1);
    pointer->setX(74);
    addChild(pointer);
    // Past the label's right edge, in the column of the strip's dots.
    addChild(L::image("ui_ditu_zhishibiaoshiyanse", 74, 11, 8, 8));
    txt = L::text(0, 2, 68, 27, 20, 0x66FF00, engine::HAlign::Right);
    addChild(txt);
    registerField("txt", txt);
}

}  // namespace game::view::viewBase
