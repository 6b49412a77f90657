/*
 * Draws one cell of the equipment grid and builds the list that holds such cells. All cells made
 * by one list share a single selection clip, which sits in the selected cell: a cell gives it up
 * when its data changes or it is disposed, and takes it when it is selected or redrawn while
 * selected. The sorting helper supplies the padded records that the cells show.
 */
#include "client/game/view/blacksmith/render/EquipRender.h"

#include <algorithm>

#include "client/game/common/Res.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/List.h"

namespace game::view::blacksmith::render {

using L = viewBase::WidgetLayout;

EquipRender::EquipRender(engine::Ptr<engine::DisplayObject> selectedAnimation)
    : selectedAnimation_(std::move(selectedAnimation)) {
    btn = L::button("ui_daojukuangdi", 0, 0, SIZE, SIZE);
    btn->setName("btn");
    addChild(btn);
    // The 80 by 80 picture is centred in the cell, with the same margin of (SIZE - 80) / 2 on each
    // side.
    icon = L::image("ui_daojukuangdi", (SIZE - 80) / 2, (SIZE - 80) / 2, 80, 80);
    icon->setName("icon");
    quality = L::image(common::Res::getQualityToolTextures(0), 0, 0, SIZE, SIZE);
    txt = L::text(4, 62, 88, 30, 20, 0x00FF00, engine::HAlign::Right);
    txt->setName("txt");
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, txt}) {
        part->setTouchable(false);
        btn->contents()->addChild(part);
    }
    setSize(SIZE, SIZE);
}

engine::Ptr<engine::List> EquipRender::makeList(const engine::Ptr<engine::DisplayObject>& selectedAnimation) {
    auto list = std::make_shared<engine::List>();
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.horizontalGap = GAP;
    layout.verticalGap = GAP;
    layout.paddingTop = TOP;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list->setLayout(layout);
    list->setItemSize(SIZE, SIZE);
    // Sized for four rows, with three gaps between them and the top padding; the width has one gap
    // fewer than there are columns.
    list->setSize(SIZE * COLUMNS + GAP * (COLUMNS - 1), TOP + SIZE * 4 + GAP * 3);
    list->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    // The factory captures the clip, so that each cell it makes gets the same one and only one
    // cell can hold it at a time.
    list->setItemRendererFactory([selectedAnimation]() -> engine::Ptr<engine::ListItemRenderer> {
        return std::make_shared<EquipRender>(selectedAnimation);
    });
    return list;
}

std::vector<std::shared_ptr<data::WidgetData>> EquipRender::sortedPadded(
    std::vector<std::shared_ptr<data::WidgetData>> list) {
    // Best quality first, then highest level, then the larger equip value, which puts worn items
    // before those with 0. Fillers are added afterwards and so stay at the end.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->quality != b->quality) return a->quality > b->quality;
        if (a->level != b->level) return a->level > b->level;
        return a->equip > b->equip;
    });
    while (list.size() < PAGE) list.push_back(std::make_shared<data::WidgetData>());
    return list;
}

void EquipRender::onDataChanged() {
    // Data of another type gives null here and draws an empty cell.
    const auto* item = std::any_cast<std::shared_ptr<data::WidgetData>>(&data());
    item_ = item ? *item : nullptr;
    setName("cell" + std::to_string(index()));
    // The shared clip leaves a cell that shows another item.
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    const bool real = item_ && item_->id > 0;
    icon->setVisible(real);
    if (real) icon->setTexture(L::texture(item_->picture));
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(real ? item_->quality : 0)));
    txt->setText(real && item_->level > 0 ? "+ " + std::to_string(item_->level) : "");
    // The release above also took the clip from a cell that is still selected, for example after
    // updateItem, so it is taken back here.
    if (real && isSelected()) takeClip();
}

void EquipRender::onSelectedChanged() {
    if (!isSelected() || !item_ || item_->id <= 0) return;
    if (owner() && owner()->isScrolling()) return;
    takeClip();
}

void EquipRender::takeClip() {
    // A cell that already holds the clip leaves it alone; otherwise addChild below moves it here
    // from its last cell.
    if (!selectedAnimation_ || selectedAnimation_->parent() == this) return;
    comm::SelectionClip::place(*selectedAnimation_, 0, 0);
    addChild(selectedAnimation_);
}

void EquipRender::dispose() {
    // The shared clip leaves before the base class disposes the cell, since other cells still use
    // it.
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    selectedAnimation_.reset();
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::blacksmith::render
