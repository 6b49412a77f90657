/*
 * Plays back the runs of a finished sweep one after another. show resets everything, reads the
 * stage's gold and the runs from _parameter, and starts revealNext, which moves one run at a time
 * from toReveal_ to shown_ and the list, then schedules itself again. hide stops that chain, and
 * dispose goes through hide.
 */
#include "client/game/view/sweep/SweepDia.h"

#include <map>
#include <string>

#include "client/com/components/Scale9Button.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/net/data/s/SSweep.h"
#include "client/game/view/sweep/SweepCarryOutView.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/ui/ListCollection.h"

namespace game::view::sweep {


void SweepDia::init() {
    setName("SweepDia");
    clickBackroundClose(0.1f);
    ok_Scale9Button->setText(getLangue("Carry_on_Go_sweep"));
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.setGap(10);
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Center;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_CarryOut->setLayout(layout);
    list_CarryOut->setSelectable(false);
    list_CarryOut->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_CarryOut->setItemSize(SweepCarryOutView::WIDTH, SweepCarryOutView::HEIGHT);
    // Each view keeps a pointer to this dialog's gold, so the dialog must outlive its views.
    list_CarryOut->setItemRendererFactory([this] {
        auto view = std::make_shared<SweepCarryOutView>();
        view->gold = &gold;
        return view;
    });
}

void SweepDia::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(ok_Scale9Button, engine::Event::TRIGGERED, delegate(&SweepDia::onOk));
}

void SweepDia::show() {
    setToCenter(0, 0);
    gold = 0;
    toReveal_.clear();
    shown_.clear();
    runs_ = std::make_shared<engine::ListCollection>();
    list_CarryOut->setDataProvider(runs_);
    counter_ = 0;
    // Both map keys are optional: without "data" the gold stays 0, without "sweep" no run is
    // queued. Gold must be set before revealNext starts, as a view reads it when it receives its
    // run.
    if (const auto* param = std::any_cast<std::map<std::string, std::any>>(&_parameter)) {
        if (auto it = param->find("data"); it != param->end())
            if (const auto* row = std::any_cast<std::shared_ptr<data::MainLineData>>(&it->second);
                row && *row)
                if (auto stage = (*row)->tollgateData()) gold = stage->gold;
        if (auto it = param->find("sweep"); it != param->end())
            if (const auto* base = std::any_cast<std::shared_ptr<com::net::DataBase>>(&it->second))
                if (auto m = std::dynamic_pointer_cast<net::data::s::SSweep>(*base))
                    toReveal_.assign(m->sweepResult.begin(), m->sweepResult.end());
    }
    revealNext();
}

// One delayed call is pending at a time, and an empty queue ends the chain. Three runs appear
// about 0.5, 1 and 1.5 seconds after show.
void SweepDia::revealNext() {
    ++counter_;
    if (toReveal_.empty()) {
        pending_.reset();
        return;
    }
    pending_ = delayCall(
        [this] {
            shown_.push_back(toReveal_.front());
            toReveal_.pop_front();
            runs_->addItem(shown_.back());
            // The page of the counter, stopped at the end of the list: the newest run shows.
            list_CarryOut->validate();
            // At the third run counter_ is 3 and shown_ holds 3, so min(3, 2) scrolls to index 2.
            list_CarryOut->scrollToIndex(
                std::min<std::size_t>(static_cast<std::size_t>(counter_), shown_.size() - 1));
            revealNext();
        },
        REVEAL);
}

// The delayed call captures this, so it must be cancelled before the dialog goes away. A second
// hide does nothing more, and shown_ stays readable until the next show.
void SweepDia::hide() {
    if (pending_) pending_->cancel();
    pending_.reset();
    toReveal_.clear();
}

void SweepDia::onOk(engine::Event&) {
    close();
}

void SweepDia::dispose() {
    hide();
    Dialog::dispose();
}

}  // namespace game::view::sweep
