#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/BattleTargetFields.h"

namespace game::net::data::vo {

// The outcome of one recorded action for one unit: the layout of BattleTarget.
struct videoBattleTarget final : com::net::ValueObject<videoBattleTarget>, BattleTargetFields {};

}  // namespace game::net::data::vo
