#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/ColiseumPosesFields.h"
#include "client/game/net/data/vo/coliseumPosesVO.h"

namespace game::net::data::c {

// One entry per placed hero.
struct CColiseumPoses final : com::net::Message<CColiseumPoses, 33050>,
                              s::ColiseumPosesFields<vo::coliseumPosesVO> {};

}  // namespace game::net::data::c
