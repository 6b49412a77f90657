#pragma once
#include "client/game/net/data/vo/battleHeroesVo.h"

namespace game::net::data::vo {

// Start values in a recording: the layout of battleHeroesVo.
using videoHeroesVo = battleHeroesVo;

}  // namespace game::net::data::vo
