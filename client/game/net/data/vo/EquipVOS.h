#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/EquipFields.h"
#include "client/game/net/data/vo/MagicBallVOS.h"

namespace game::net::data::vo {

// Equipment won in a battle: the layout of EquipVO, its gems MagicBallVOS.
struct EquipVOS final : com::net::ValueObject<EquipVOS>, EquipFields<MagicBallVOS> {};

}  // namespace game::net::data::vo
