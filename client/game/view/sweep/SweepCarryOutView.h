#pragma once
#include "client/game/view/viewBase/SweepCarryOutViewBase.h"

namespace game::view::sweep {

// One run of a sweep (an item of the run list): its title and the stage's gold, the items it dropped and
// the extra drop, each in a list paged sideways five tiles at a time.
class SweepCarryOutView : public viewBase::SweepCarryOutViewBase {
public:
    SweepCarryOutView();

    // The dialog's gold, the same for every run.
    const int* gold = nullptr;

    void dispose() override;

protected:
    void onDataChanged() override;
};

}  // namespace game::view::sweep
