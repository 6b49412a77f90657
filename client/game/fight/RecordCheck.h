#pragma once
#include <functional>
#include <string>
#include <vector>

#include "client/game/net/data/vo/BattleVo.h"
#include "engine/core/Ptr.h"

namespace game::fight {

// Intake check of a battle record's actions: an action whose actor has no unit, that has no target, or
// whose skill has no table row (or an effect position outside 1-6), and a target record whose seat has
// no unit, are left out with a warning, so that playback cannot stall on them.
class RecordCheck {
public:
    using Action = engine::Ptr<game::net::data::vo::BattleVo>;

    // `hasUnit` tells whether a seat has a unit. Returns the actions to play (end marker not included)
    // and adds one line per dropped entry to `warnings`.
    static std::vector<Action> clean(const std::vector<Action>& actions,
                                     const std::function<bool(int)>& hasUnit,
                                     std::vector<std::string>& warnings);
};

}  // namespace game::fight
