#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/BattleTarget.h"
#include "client/game/net/data/vo/BattleVoFields.h"

namespace game::net::data::vo {

// One action of the battle record.
struct BattleVo final : com::net::ValueObject<BattleVo>, BattleVoFields<BattleTarget> {};

}  // namespace game::net::data::vo
