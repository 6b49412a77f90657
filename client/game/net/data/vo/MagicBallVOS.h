#pragma once
#include "client/game/net/data/vo/MagicBallVO.h"

namespace game::net::data::vo {

// A gem of a won item: the layout of MagicBallVO.
using MagicBallVOS = MagicBallVO;

}  // namespace game::net::data::vo
