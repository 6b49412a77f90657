/*
 * Works out what the bag shows without touching any display object. PackDlg keeps the lists from
 * listOf, and PackGrids gets its list, the open cell count and a page number counted from 1. The
 * other functions serve selling and opening rows.
 */
#include "client/game/view/pack/PackBook.h"

#include <algorithm>

#include "client/game/data/WidgetData.h"

namespace game::view::pack {

std::vector<std::shared_ptr<data::WidgetData>> PackBook::listOf(std::int32_t bagTab, int openCells) {
    std::vector<std::shared_ptr<data::WidgetData>> list;
    for (const auto& id : data::WidgetData::hash.keys()) {
        auto item = data::WidgetData::hash.getValue(id);
        if (!item || item->tab != bagTab) continue;
        // Worn equipment stays in the hash, so it is left out here.
        if (bagTab == 5 && item->equip != 0) continue;
        list.push_back(item);
    }
    // Sorted before the cut, so the best items are the ones that fit.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->quality != b->quality) return a->quality > b->quality;
        if (a->level != b->level) return a->level > b->level;
        return a->type > b->type;
    });
    // A negative count would become a huge size_t, so it is raised to 0 first.
    if (static_cast<int>(list.size()) > openCells)
        list.resize(static_cast<std::size_t>(std::max(openCells, 0)));
    return list;
}

std::vector<PackBook::Slot> PackBook::page(const std::vector<std::shared_ptr<data::WidgetData>>& list,
                                           int openCells, int pageIndex) {
    std::vector<Slot> cells(PAGE_CELLS);
    for (int k = 0; k < PAGE_CELLS; ++k) {
        // Page 2 starts at (2 - 1) * 21 + 0 = 21. With 28 open cells its first seven cells are
        // open, and the rest keep the default kind, Locked.
        const int i = (pageIndex - 1) * PAGE_CELLS + k;
        if (i >= openCells) continue;
        if (i < static_cast<int>(list.size())) {
            cells[static_cast<std::size_t>(k)] = {Cell::Item, list[static_cast<std::size_t>(i)]};
        } else {
            cells[static_cast<std::size_t>(k)].kind = Cell::Empty;
        }
    }
    return cells;
}

std::int32_t PackBook::nextRow(int openCells) {
    // With 14 open cells this gives 14 / 7 + 1 = 3.
    return openCells / ROW_CELLS + 1;
}

std::int64_t PackBook::sellTotal(const std::vector<std::shared_ptr<data::WidgetData>>& items) {
    std::int64_t total = 0;
    // Equipment counts once whatever its pile, and a stack with pile 0 counts as one. The price is
    // widened before multiplying so that the product cannot overflow 32 bits.
    for (const auto& i : items)
        if (i) total += static_cast<std::int64_t>(i->Price) * (i->tab == 5 ? 1 : std::max(i->pile, 1));
    return total;
}

bool PackBook::removeById(std::vector<std::shared_ptr<data::WidgetData>>& list, std::int32_t id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& i) { return i && i->id == id; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace game::view::pack
