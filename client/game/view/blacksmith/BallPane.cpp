/*
 * Fills a grid with the gems found in the item table and reports the player's choice through
 * events. Both show and setBallListData rebuild the list from gemList, and a change in the list
 * runs through onChange, which turns back filler cells and repeated picks before it dispatches the
 * gem. The last accepted index is kept in selected_, and restoring_ mutes the handler while the
 * code itself moves the selection.
 */
#include "client/game/view/blacksmith/BallPane.h"

#include <algorithm>

#include "client/game/data/WidgetData.h"
#include "client/game/view/blacksmith/render/BallRender.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/ListCollection.h"

namespace game::view::blacksmith {

using L = viewBase::WidgetLayout;

BallPane::BallPane() = default;

std::vector<std::shared_ptr<data::WidgetData>> BallPane::gemList() {
    std::vector<std::shared_ptr<data::WidgetData>> gems;
    for (const auto& id : data::WidgetData::hash.keys())
        if (auto g = data::WidgetData::hash.getValue(id); g && g->tab == 2 && g->sort == 4) gems.push_back(g);
    // Level counts only within one quality: quality 3 level 1 comes before quality 2 level 9. Gems
    // equal in all four keys keep the order of the hash keys.
    std::stable_sort(gems.begin(), gems.end(), [](const auto& a, const auto& b) {
        if (a->quality != b->quality) return a->quality > b->quality;
        if (a->level != b->level) return a->level > b->level;
        if (a->type != b->type) return a->type > b->type;
        return a->exp > b->exp;
    });
    while (gems.size() < MIN_CELLS) gems.push_back(std::make_shared<data::WidgetData>());
    return gems;
}

void BallPane::setBallListData() {
    // Cleared before the new list goes in, so a pick at the old index counts as a new choice.
    selected_ = -1;
    list_ball->setDataProvider(engine::ListCollection::of(gemList()));
}

void BallPane::show() {
    title->setText(getLangue("BAOZHU"));
    cancelScale9Button->setText(getLangue("Game_SELECED_EQUIP_TIPS"));
    setBallListData();
}

void BallPane::addListenerHandler() {
    addViewListener(list_ball, "change", delegate(&BallPane::onChange));
    addViewListener(cancelScale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { dispatchEventWith(CLOSE); }));
}

void BallPane::onChange(engine::Event&) {
    if (restoring_) return;
    const int index = list_ball->selectedIndex();
    const auto item = list_ball->selectedItem();
    const auto* gem = std::any_cast<std::shared_ptr<data::WidgetData>>(&item);
    if (index >= 0 && (!gem || !*gem || (*gem)->id <= 0)) {
        // A filler cell selects nothing: the selection stays where it was.
        restoring_ = true;
        // Moving the index can raise "change" again inside this handler; restoring_ makes that
        // nested call return at once.
        list_ball->setSelectedIndex(selected_);
        restoring_ = false;
        return;
    }
    if (index == selected_) return;
    selected_ = index;
    if (gem && *gem) dispatchEventWith("change", false, *gem);
}

void BallPane::dispose() {
    if (selectedAnimation) selectedAnimation->removeFromParent(true);
    selectedAnimation.reset();
    View::dispose();
}

}  // namespace game::view::blacksmith
