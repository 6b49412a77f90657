#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/MagicBallFields.h"

namespace game::net::data::vo {

// A gem of equipment won in a battle: the layout of MagicBallVO.
struct MagicBallVOS final : com::net::ValueObject<MagicBallVOS>, MagicBallFields {};

}  // namespace game::net::data::vo
