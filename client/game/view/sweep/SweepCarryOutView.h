#pragma once
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::sweep {

// One run of a sweep (an item of the run list): its title and the stage's gold, the items it dropped and
// the extra drop, each in a list paged sideways five tiles at a time.
class SweepCarryOutView : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 512;
    static constexpr float HEIGHT = 418;
    static constexpr float LIST_W = 500, LIST_H = 104;
    SweepCarryOutView();

    // The dialog's gold, the same for every run.
    const int* gold = nullptr;
    engine::Ptr<engine::TextField> text_round, text_chip, text_reward;
    engine::Ptr<engine::List> list_results, list_carry;

    void dispose() override;

protected:
    void onDataChanged() override;
};

}  // namespace game::view::sweep
