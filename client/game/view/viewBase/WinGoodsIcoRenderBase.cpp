#include "client/game/view/viewBase/WinGoodsIcoRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

WinGoodsIcoRenderBase::WinGoodsIcoRenderBase() {
    addChild(WidgetLayout::image("ui_daojukuangdi", 18, 0, 98, 98));
    icon = WidgetLayout::image("icon_201002", 22, 4, 89, 89);
    icon_quality = WidgetLayout::image("ui_daojukuang01", 18, 0, 98, 98);
    goodsName = WidgetLayout::text(18, 98, 98, 32, 18, 0xFFFFFF, engine::HAlign::Center);
    // One line under the frame: a long name shrinks rather than wrapping up onto the icon.
    goodsName->setMultiline(false);
    goodsName->setAutoScale(true);
    addChild(icon);
    addChild(icon_quality);
    addChild(goodsName);
    setSize(kWidth, kHeight);
}

}  // namespace game::view::viewBase
