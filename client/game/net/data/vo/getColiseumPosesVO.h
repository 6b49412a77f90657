#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/ColiseumPosFields.h"

namespace game::net::data::vo {

// One saved placement of the defence line-up: the layout of coliseumPosesVO.
struct getColiseumPosesVO final : com::net::ValueObject<getColiseumPosesVO>, ColiseumPosFields {};

}  // namespace game::net::data::vo
