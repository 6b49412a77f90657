/*
 * Lists the strengthening stones with their owned counts. updata joins the stone table, the item
 * rows and the bag counts into stones_, which feeds the list, and the cancel button only
 * dispatches CLOSE, leaving the hiding to the listener.
 */
#include "client/game/view/blacksmith/StonePane.h"

#include "client/game/data/Goods.h"
#include "client/game/data/StrenthenRateData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/blacksmith/render/StoneRender.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/core/Log.h"
#include "engine/ui/ListCollection.h"

namespace game::view::blacksmith {

using L = viewBase::WidgetLayout;

StonePane::StonePane() = default;

void StonePane::updata() {
    stones_.clear();
    for (const auto& rate : data::StrenthenRateData::stoneList) {
        auto row = data::Goods::goods.getValue(rate->stone);
        if (!row) {
            engine::log::warn("no item row for strengthening stone " + std::to_string(rate->stone));
            continue;
        }
        // The count is written to a copy, since the row belongs to the shared item table and must
        // not carry a bag count.
        auto copy = row->cloneAs<data::Goods>();
        copy->pile = data::WidgetData::pileByType(rate->stone);
        stones_.push_back(copy);
    }
    // Read before the provider is replaced, then set again if the new list still has that index,
    // so a refresh keeps the player's place.
    const int selected = list_stone->selectedIndex();
    list_stone->setDataProvider(engine::ListCollection::of(stones_));
    if (selected >= 0 && selected < static_cast<int>(stones_.size())) list_stone->setSelectedIndex(selected);
}

void StonePane::addListenerHandler() {
    addViewListener(cancelScale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { dispatchEventWith(CLOSE); }));
}

void StonePane::dispose() {
    if (selectedAnimation) selectedAnimation->removeFromParent(true);
    selectedAnimation.reset();
    View::dispose();
}

}  // namespace game::view::blacksmith
