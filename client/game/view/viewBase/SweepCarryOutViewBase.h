#pragma once
#include "engine/text/TextField.h"
#include "engine/ui/List.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// One run of the sweep results: the upper panel with the run's title, the gold and the dropped items, the
// "saodangwanbi" plate, and the lower panel with the extra drop's title and items.
class SweepCarryOutViewBase : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 512;
    static constexpr float HEIGHT = 418;
    static constexpr float LIST_W = 500, LIST_H = 104;
    SweepCarryOutViewBase();

    engine::Ptr<engine::TextField> text_round, text_chip, text_reward;
    engine::Ptr<engine::List> list_results, list_carry;
};

}  // namespace game::view::viewBase
