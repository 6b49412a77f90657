#pragma once
#include "client/game/net/data/vo/coliseumPosesVO.h"

namespace game::net::data::vo {

// A saved placement: the layout of coliseumPosesVO.
using getColiseumPosesVO = coliseumPosesVO;

}  // namespace game::net::data::vo
