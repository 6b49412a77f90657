/*
 * Builds the recipe panel: the product cell on top, a horizontal list of material cells below it,
 * and a drop box that starts hidden. The material cells are created on demand by the list's
 * factory, while the drop rows' container starts empty. The drop box holds its own arrow,
 * separators and scroll container, so moving or showing it affects them together. The forge button
 * is added last and stays above the box.
 */
#include "client/game/view/viewBase/GoodsGuideForgeViewBase.h"

#include "client/com/langue/Langue.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/GoodsGuideGrid.h"
#include "engine/ui/ListLayout.h"

namespace game::view::viewBase {

using com::langue::Langue;
using L = WidgetLayout;

GoodsGuideForgeViewBase::GoodsGuideForgeViewBase() : Clickable(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 408, 570));
    grid = std::make_shared<GoodsGuideGridBase>();
    grid->setPosition((408 - GoodsGuideGridBase::kWidth) / 2, kMaterialsTopY);
    // The cell contains a button of its own; switching off touch here keeps the product
    // display-only.
    grid->setTouchable(false);
    addChild(grid);
    list_equip = std::make_shared<engine::List>();
    engine::ListLayout layout;
    layout.type = engine::LayoutType::Horizontal;
    layout.horizontalGap = kMaterialGap;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_equip->setLayout(layout);
    // The size given to the list has to match the one that each cell sets for itself, or the cells
    // would be misplaced.
    list_equip->setItemSize(GoodsGuideGridBase::kWidth, GoodsGuideGridBase::kHeight);
    // Four cell widths plus three gaps, which add 24.
    const float row = kMaterials * GoodsGuideGridBase::kWidth + (kMaterials - 1) * kMaterialGap;
    list_equip->setSize(row, GoodsGuideGridBase::kHeight);
    list_equip->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_equip->setItemRendererFactory(
        []() -> engine::Ptr<engine::ListItemRenderer> { return std::make_shared<widget::GoodsGuideGrid>(); });
    // Four cells are a little wider than the panel: the row stands in its middle.
    list_equip->setPosition((408 - row) / 2, kMaterialsY);
    addChild(list_equip);
    view_drop = std::make_shared<engine::Sprite>();
    view_drop->setPosition(19, kDropY);
    tag = L::image("ui_anniuzhixiangjiantou01_anniu", 0, 0);
    view_drop->addChild(tag);
    view_drop->addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 0, 20, kDropClipWidth, 4));
    list_drop = std::make_shared<engine::ScrollContainer>();
    list_drop->setName("list_drop");
    list_drop->setPosition((kDropClipWidth - 350) / 2, 30);
    // The container runs from 30 to 340, just above the lower separator at 344. At a pitch of 140
    // its 310 shows two whole rows and the first 30 of a third.
    list_drop->setSize(350, kDropClipHeight - 40);
    list_drop->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    view_drop->addChild(list_drop);
    view_drop->addChild(
        L::scale9("ui_zhuangshixianquan02_jiemian", 0, kDropClipHeight - 6, kDropClipWidth, 4));
    view_drop->setVisible(false);
    // Rows outside the box stay hidden, also while the box slides in from below.
    view_drop->setClipRect(engine::Rectangle{0, 0, kDropClipWidth, kDropClipHeight});
    addChild(view_drop);
    // The button spans y 470 to 526, where the box at 176 with its height of 350 also ends, so the
    // order of adding decides which one is in front.
    btnok_Scale9Button = L::button9("ui_lv03_01_anniu", 134, 470, 140, 56, 22);
    btnok_Scale9Button->setText(Langue::getLangue("forge"));
    addChild(btnok_Scale9Button);
    registerField("grid", grid);
    registerField("list_equip", list_equip);
    registerField("view_drop", view_drop);
    registerField("list_drop", list_drop);
    registerField("btnok_Scale9Button", btnok_Scale9Button);
}

}  // namespace game::view::viewBase
