/*
 * Stacks the gem cell's parts from back to front, so the quality frame covers the picture's edges
 * and the level stays readable on top.
 */
#include "client/game/view/viewBase/BallRenderBase.h"

#include "client/game/common/Res.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

BallRenderBase::BallRenderBase() {
    bgBut = L::button("ui_daojukuangdi", 0, 0, SIZE, SIZE);
    bgBut->setName("bgBut");
    // At 90 wide and an offset of 4, the picture leaves 4 units at each side of the 98 cell.
    icon = L::image("ui_daojukuangdi", 4, 4, 90, 90);
    quality = L::image(common::Res::getQualityToolTextures(0), 0, 0, SIZE, SIZE);
    lv = L::text(8, 62, 82, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    for (const auto& part :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{bgBut, icon, quality, lv})
        addChild(part);
}

}  // namespace game::view::viewBase
