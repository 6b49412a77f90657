#pragma once
#include "client/game/net/data/vo/GoodsVO.h"

namespace game::net::data::vo {

// A stack after a battle: the layout of GoodsVO.
using GoodsVOS = GoodsVO;

}  // namespace game::net::data::vo
