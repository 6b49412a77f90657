#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/GoodsFields.h"

namespace game::net::data::vo {

// An item stack after a battle: the layout of GoodsVO.
struct GoodsVOS final : com::net::ValueObject<GoodsVOS>, GoodsFields {};

}  // namespace game::net::data::vo
