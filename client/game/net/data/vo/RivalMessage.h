#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RivalUnitFields.h"

namespace game::net::data::vo {

// One unit of the old-arena rival fought: the layout of ColiseumRivalMessage.
struct RivalMessage final : com::net::ValueObject<RivalMessage>, RivalUnitFields {};

}  // namespace game::net::data::vo
