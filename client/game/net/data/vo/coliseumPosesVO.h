#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/ColiseumPosFields.h"

namespace game::net::data::vo {

// One placement of the defence line-up.
struct coliseumPosesVO final : com::net::ValueObject<coliseumPosesVO>, ColiseumPosFields {};

}  // namespace game::net::data::vo
