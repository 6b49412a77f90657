#pragma once
#include "client/game/net/data/vo/BattleVo.h"

namespace game::net::data::vo {

// One action of a recording: the layout of BattleVo.
using videoVo = BattleVo;

}  // namespace game::net::data::vo
