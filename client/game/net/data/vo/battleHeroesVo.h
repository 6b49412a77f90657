#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/BattleHeroFields.h"

namespace game::net::data::vo {

// Start values of one battle unit.
struct battleHeroesVo final : com::net::ValueObject<battleHeroesVo>, BattleHeroFields {};

}  // namespace game::net::data::vo
