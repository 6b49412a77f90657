#include "client/game/view/viewBase/ShopItemBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

ShopItemBase::ShopItemBase() {
    // The frame is a left half: the same half mirrored makes the right one. The left one reaches a unit
    // past the middle, so a touch on the seam finds the cell.
    addChild(L::scale9("ui_gongyong_xinxidikuang1", 8, 0, 116, 410));
    auto right = L::scale9("ui_gongyong_xinxidikuang1", 238, 0, 115, 410);
    right->setScaleX(-1);
    addChild(right);
    goodsName = L::text(8, 20, 230, 34, 26, 0xFFFFFF, engine::HAlign::Center);
    icon = L::image("ui_daojukuangdi", 78, 80, 90, 90);
    goods_quality = L::image("ui_daojukuang01", 74, 76, 98, 98);
    count = L::text(8, 190, 230, 30, 24, 0xFFFFFF, engine::HAlign::Center);
    costValue = L::text(40, 240, 190, 30, 26, 0xFFFF66, engine::HAlign::Center);
    buy_Scale9Button = L::button9("ui_lv03_01_anniu", 30, 320, 186, 70, 28);
    for (const auto& c : {std::static_pointer_cast<engine::DisplayObject>(goodsName),
                          std::static_pointer_cast<engine::DisplayObject>(icon),
                          std::static_pointer_cast<engine::DisplayObject>(goods_quality),
                          std::static_pointer_cast<engine::DisplayObject>(count),
                          std::static_pointer_cast<engine::DisplayObject>(costValue),
                          std::static_pointer_cast<engine::DisplayObject>(buy_Scale9Button)})
        addChild(c);
    addChild(L::image("ui_zuanshi01_tubiao", 60, 242));
}

}  // namespace game::view::viewBase
