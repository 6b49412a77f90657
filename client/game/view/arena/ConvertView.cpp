/*
 * Builds the honour-exchange list and opens the purchase of a selected offer. The exchange table
 * is joined with the item table and sorted, show puts the result into the list that init laid out,
 * and the list's change event passes the selected entry on to the purchase dialog.
 */
#include "client/game/view/arena/ConvertView.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/data/Convert.h"
#include "client/game/data/Goods.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/arena/ConvertPropsDlg.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace game::view::arena {

// Rows that are null or name an unknown item are skipped, so the entries returned here have a
// non-null widget.
std::vector<ConvertEntry> ConvertView::offers() {
    std::vector<ConvertEntry> out;
    for (const auto& row : data::Convert::hash.values()) {
        if (!row) continue;
        auto item = data::Goods::goods.getValue(row->id);
        if (!item) continue;
        // The offer gets its own copy of the item, so a change to it does not reach the shared
        // item table.
        auto copy = std::make_shared<data::Goods>(*item);
        out.push_back({copy, row->price});
    }
    // Prices compare as integers, so 90 comes before 100, which text order would reverse; equal
    // prices keep the table's order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ConvertEntry& a, const ConvertEntry& b) { return a.price < b.price; });
    return out;
}

void ConvertView::init() {
    engine::ListLayout layout = list_hero->layout();
    layout.type = engine::LayoutType::TiledRows;
    layout.useSquareTiles = false;
    layout.paddingTop = 10;
    layout.horizontalGap = 4;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    layout.paging = engine::Paging::Horizontal;
    list_hero->setLayout(layout);
    list_hero->setPaging(engine::Paging::Horizontal);
    list_hero->setItemSize(ConvertItemView::WIDTH, ConvertItemView::HEIGHT);
    list_hero->setItemRendererFactory([] { return std::make_shared<ConvertItemView>(); });
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::On);
    list_hero->addEventListener("change", [this](engine::Event& e) { onChange(e); });
}

void ConvertView::show() {
    list_hero->setDataProvider(engine::ListCollection::of(offers()));
}

void ConvertView::onChange(engine::Event&) {
    const int i = list_hero->selectedIndex();
    // Index -1 means nothing is selected, as after the reset at the end of this method.
    if (i < 0 || !list_hero->dataProvider()) return;
    const auto* e = std::any_cast<ConvertEntry>(&list_hero->dataProvider()->at(static_cast<std::size_t>(i)));
    if (e) {
        if (auto arena = com::dialog::DialogMgr::instance()->getDlg<ArenaDialog>()) arena->isVisible = true;
        // The entry itself is passed, not a pointer, because the dialog reads its parameter as a
        // ConvertEntry.
        com::dialog::DialogMgr::instance()->open<ConvertPropsDlg>(*e);
    }
    // With the selection cleared, choosing the same offer again is a change once more and reopens
    // the purchase.
    list_hero->setSelectedIndex(-1);
}

}  // namespace game::view::arena
