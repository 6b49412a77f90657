#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "client/game/view/viewBase/SweepDiaBase.h"
#include "engine/anim/DelayedCall.h"
#include "engine/ui/List.h"

namespace engine {
class ListCollection;
}
namespace game::net::data::vo {
struct sweepResultVOS;
}

namespace game::view::sweep {

// The result of a sweep: the runs revealed one every half second in a list that follows the newest, each
// with the stage's gold, its dropped items and its extra items. Sends nothing; the button or a tap beside
// it closes it.
class SweepDia : public viewBase::SweepDiaBase {
public:
    static constexpr double REVEAL = 0.5;
    int gold = 0;

    using Run = std::shared_ptr<net::data::vo::sweepResultVOS>;
    // The runs revealed so far, the data of the run list.
    const std::vector<Run>& shownRuns() const { return shown_; }

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void hide() override;
    void dispose() override;

private:
    void revealNext();
    void onOk(engine::Event& e);

    std::deque<Run> toReveal_;
    std::vector<Run> shown_;
    engine::Ptr<engine::ListCollection> runs_;
    int counter_ = 0;
    engine::Ptr<engine::DelayedCall> pending_;
};

}  // namespace game::view::sweep
