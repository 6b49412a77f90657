#pragma once
#include "client/game/net/data/vo/EquipVO.h"

namespace game::net::data::vo {

// Equipment won in a battle: the layout of EquipVO.
using EquipVOS = EquipVO;

}  // namespace game::net::data::vo
