#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/GoodsFields.h"

namespace game::net::data::vo {

// One owned item that is not equipment.
struct GoodsVO final : com::net::ValueObject<GoodsVO>, GoodsFields {};

}  // namespace game::net::data::vo
