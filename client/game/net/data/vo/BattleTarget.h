#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/BattleTargetFields.h"

namespace game::net::data::vo {

// The outcome of one action for one unit.
struct BattleTarget final : com::net::ValueObject<BattleTarget>, BattleTargetFields {};

}  // namespace game::net::data::vo
