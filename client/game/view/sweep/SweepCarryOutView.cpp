/*
 * Shows one sweep run as two texts, a gold amount and two item lists. onDataChanged does the work:
 * it puts the run number into the language texts and turns the item types of the run into Goods
 * rows for the tile renderers.
 */
#include "client/game/view/sweep/SweepCarryOutView.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/Goods.h"
#include "client/game/net/data/vo/sweepResultVOS.h"
#include "client/game/view/sweep/SweepCarryOutItemRender.h"
#include "client/game/view/sweep/SweepResultItemRender.h"
#include "engine/ui/ListCollection.h"

namespace game::view::sweep {


namespace {

// Replaces only the first '*': "Run *" with 3 becomes "Run 3", and a text without one is returned
// unchanged.
std::string withRun(const std::string& text, int nth) {
    std::string out = text;
    if (auto p = out.find('*'); p != std::string::npos) out.replace(p, 1, std::to_string(nth));
    return out;
}

// Copies of the item rows, in order; a type the item table does not hold gets no tile.
engine::Ptr<engine::ListCollection> items(const com::net::wire::list<com::net::wire::i32>& types) {
    std::vector<std::any> out;
    for (const auto type : types)
        if (auto row = data::Goods::goods.getValue(type)) out.emplace_back(row->cloneAs<data::Goods>());
    return std::make_shared<engine::ListCollection>(std::move(out));
}

}  // namespace

SweepCarryOutView::SweepCarryOutView() {
    list_results->setItemRendererFactory([] { return std::make_shared<SweepResultItemRender>(); });
    list_carry->setItemRendererFactory([] { return std::make_shared<SweepCarryOutItemRender>(); });
}

void SweepCarryOutView::onDataChanged() {
    const auto* run = std::any_cast<std::shared_ptr<net::data::vo::sweepResultVOS>>(&data());
    if (!run || !*run) return;
    setName("run_" + std::to_string((*run)->nth));
    // Gold is read through the pointer only at this moment, so the owner must set both pointer and
    // value before the run arrives; null shows 0.
    text_chip->setText(std::to_string(gold ? *gold : 0));
    const auto parts = com::langue::Langue::getLans("the_war_raids");
    text_round->setText(withRun(!parts.empty() ? parts[0] : std::string(), (*run)->nth));
    text_reward->setText(withRun(parts.size() > 1 ? parts[1] : std::string(), (*run)->nth));
    list_results->setDataProvider(items((*run)->sweepResult));
    // A view that receives another run starts both lists at their first tile again, not where the
    // last run was scrolled to.
    list_results->setHorizontalScrollPosition(0);
    list_carry->setDataProvider(items((*run)->sweepResultExtra));
    list_carry->setHorizontalScrollPosition(0);
}

void SweepCarryOutView::dispose() {
    list_results->dispose();
    list_carry->dispose();
    ListItemRenderer::dispose();
}

}  // namespace game::view::sweep
