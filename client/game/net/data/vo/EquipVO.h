#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/EquipFields.h"
#include "client/game/net/data/vo/MagicBallVO.h"

namespace game::net::data::vo {

// One owned piece of equipment.
struct EquipVO final : com::net::ValueObject<EquipVO>, EquipFields<MagicBallVO> {};

}  // namespace game::net::data::vo
