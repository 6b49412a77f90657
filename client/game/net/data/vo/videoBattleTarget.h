#pragma once
#include "client/game/net/data/vo/BattleTarget.h"

namespace game::net::data::vo {

// An action's outcome in a recording: the layout of BattleTarget.
using videoBattleTarget = BattleTarget;

}  // namespace game::net::data::vo
