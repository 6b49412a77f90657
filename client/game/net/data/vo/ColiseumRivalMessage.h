#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RivalUnitFields.h"

namespace game::net::data::vo {

// One unit of the rival fought.
struct ColiseumRivalMessage final : com::net::ValueObject<ColiseumRivalMessage>, RivalUnitFields {};

}  // namespace game::net::data::vo
