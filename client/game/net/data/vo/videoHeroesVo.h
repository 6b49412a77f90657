#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/BattleHeroFields.h"

namespace game::net::data::vo {

// Start values of one unit of a recording: the layout of battleHeroesVo.
struct videoHeroesVo final : com::net::ValueObject<videoHeroesVo>, BattleHeroFields {};

}  // namespace game::net::data::vo
