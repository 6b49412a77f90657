#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "client/com/dialog/Dialog.h"
#include "engine/anim/DelayedCall.h"
#include "engine/ui/List.h"

namespace com::components {
class Scale9Button;
}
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
class SweepDia : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 618;
    static constexpr double REVEAL = 0.5;
    SweepDia();

    int gold = 0;
    engine::Ptr<engine::List> list_CarryOut;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;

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
