/*
 * Assembles the product tile from back to front: the frame, the picture between its back and its
 * item frame, then the plate with the name and the price under it. Only the parts that change per
 * product, and the name plate, are kept in fields.
 */
#include "client/game/view/viewBase/ChargeRenderItemBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

ChargeRenderItemBase::ChargeRenderItemBase() {
    auto frame = WidgetLayout::scale9("ui_danxiangkuangdi", 0, 0, WIDTH, HEIGHT);
    addQuiackChild(frame);
    addQuiackChild(WidgetLayout::image("ui_daojukuangdi", 10, 6, 96, 96));
    // The picture lies 4 inside the 96 x 96 back on each side.
    container = WidgetLayout::image("ui_daojukuangdi", 14, 10, 88, 88);
    addQuiackChild(container);
    addQuiackChild(WidgetLayout::image("ui_daojukuang01", 10, 6, 96, 96));
    bgImage = WidgetLayout::scale9("ui_dicengying02_jiemian", 114, 14, 160, 44);
    addQuiackChild(bgImage);
    dValue = WidgetLayout::text(114, 16, 160, 40, 25, 0xFFFFFF, engine::HAlign::Center);
    addQuiackChild(dValue);
    cost = WidgetLayout::text(114, 62, 160, 36, 22, 0xFFE680, engine::HAlign::Center);
    addQuiackChild(cost);
    // These parts give up touches so that the tile reacts as one button. The casts give the braced
    // list a single element type.
    for (auto* part :
         {static_cast<engine::DisplayObject*>(container.get()),
          static_cast<engine::DisplayObject*>(bgImage.get()),
          static_cast<engine::DisplayObject*>(dValue.get()), static_cast<engine::DisplayObject*>(cost.get())})
        part->setTouchable(false);
}

}  // namespace game::view::viewBase
