/*
 * Builds one hint row, with the item picture on the left, the text strip in the middle and the
 * button on the right. Later children cover earlier ones, so the level text is added after the
 * picture and its quality frame.
 */
#include "client/game/view/viewBase/LostRenderBase.h"

#include "client/game/manager/AssetMgr.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

engine::Ptr<manager::AssetMgr> LostRenderBase::assetMgr() const {
    return manager::AssetMgr::instance();
}

LostRenderBase::LostRenderBase() {
    setSize(kWidth, kHeight);
    addChild(WidgetLayout::scale9("ui_danxiangkuangdi", 0, 0, kWidth, kHeight));
    bgImage = WidgetLayout::scale9("ui_dicengying02_jiemian", 140, 8, 364, 110);
    // Only the strip is half opaque: the hint text is a child of the row, not of the strip, and
    // keeps its full strength.
    bgImage->setAlpha(0.5f);
    addChild(bgImage);
    addChild(WidgetLayout::image("ui_daojukuangdi", 16, 14, 98, 98));
    icon = WidgetLayout::image("icon_201002", 20, 18, 89, 89);
    quality = WidgetLayout::image("ui_daojukuang07", 16, 14, 98, 98);
    addChild(icon);
    addChild(quality);
    // Right-aligned, so the text ends at x 111, just inside the frame's right edge at 114, however
    // many digits it has.
    txt_level = WidgetLayout::text(50, 76, 61, 36, 24, 0xFFCC66, engine::HAlign::Right, "+15");
    addChild(txt_level);
    txt_des = WidgetLayout::text(152, 13, 340, 100, 24, 0xFFFFFF, engine::HAlign::Left);
    addChild(txt_des);
    ok_Scale9Button = WidgetLayout::button9("ui_hong02_01_anniu", 518, 44, 150, 39, 24);
    ok_Scale9Button->setName("ok_Scale9Button");
    addChild(ok_Scale9Button);
}

}  // namespace game::view::viewBase
