/*
 * Shows a list of items twelve at a time in fixed cells. setList, showItem and setChosen only
 * change the list, the page or the chosen item and then call draw, which refills the cells and
 * moves the one selection marker. Choosing does not turn the page; that takes showItem.
 */
#include "client/game/view/blacksmith/render/EquipGrid.h"

#include <algorithm>
#include <string>

#include "client/game/data/WidgetData.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/pack/PackGrid.h"

namespace game::view::blacksmith::render {

EquipGrid::EquipGrid() {
    for (int k = 0; k < CELLS; ++k) {
        auto c = std::make_shared<pack::PackGrid>();
        c->setName("cell" + std::to_string(k));
        // Three cells a row, 103 apart: k = 7 is column 1, row 2, at x = 103 and y = 15 + 206 =
        // 221.
        c->setPosition(static_cast<float>(k % 3) * 103, 15 + static_cast<float>(k / 3) * 103);
        addChild(c);
        cells.push_back(c);
        taps_.push_back(c->frame->addEventListener(engine::Event::TRIGGERED, [this, k](engine::Event&) {
            // The item is read at the time of the tap, so the handler stays right after a page
            // change.
            const auto& item = cells[static_cast<std::size_t>(k)]->data();
            if (item && item->id > 0 && onChoose) onChoose(item);
        }));
    }
}

std::vector<std::shared_ptr<data::WidgetData>> EquipGrid::sortedPadded(
    std::vector<std::shared_ptr<data::WidgetData>> list) {
    // Items equal in all three keys keep their incoming order, as the sort is stable.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->quality != b->quality) return a->quality > b->quality;
        if (a->level != b->level) return a->level > b->level;
        return a->equip > b->equip;
    });
    while (list.size() < CELLS) list.push_back(std::make_shared<data::WidgetData>());
    return list;
}

// chosen_ is kept, so the marker returns if the new first page holds that same record.
void EquipGrid::setList(std::vector<std::shared_ptr<data::WidgetData>> list) {
    list_ = std::move(list);
    page_ = 0;
    draw();
}

bool EquipGrid::showItem(const std::shared_ptr<data::WidgetData>& item) {
    auto at = std::find(list_.begin(), list_.end(), item);
    if (at == list_.end()) return false;
    page_ = static_cast<int>(at - list_.begin()) / CELLS;
    draw();
    return true;
}

void EquipGrid::setChosen(const std::shared_ptr<data::WidgetData>& item) {
    chosen_ = item && item->id > 0 ? item : nullptr;
    draw();
}

void EquipGrid::draw() {
    engine::Ptr<pack::PackGrid> holder;
    for (int k = 0; k < CELLS; ++k) {
        // On page 1, cell 2 shows list index 1 * 12 + 2 = 14. Past the end of the list the cell is
        // cleared.
        const auto i = static_cast<std::size_t>(page_ * CELLS + k);
        const auto& cell = cells[static_cast<std::size_t>(k)];
        cell->setData(i < list_.size() && list_[i]->id > 0 ? list_[i] : nullptr);
        if (chosen_ && i < list_.size() && list_[i] == chosen_) holder = cell;
    }
    // The chosen item is on another page or not in the list, so the marker is hidden but kept for
    // reuse.
    if (!holder) {
        if (marker_) marker_->setVisible(false);
        return;
    }
    if (!marker_) marker_ = comm::SelectionClip::create();
    if (marker_->parent() != holder.get()) holder->addChild(marker_);
    marker_->setVisible(true);
}

}  // namespace game::view::blacksmith::render
