#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/MagicBallFields.h"

namespace game::net::data::vo {

// One mounted gem.
struct MagicBallVO final : com::net::ValueObject<MagicBallVO>, MagicBallFields {};

}  // namespace game::net::data::vo
