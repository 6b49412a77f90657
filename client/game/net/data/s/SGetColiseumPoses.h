#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/ColiseumPosesFields.h"
#include "client/game/net/data/vo/getColiseumPosesVO.h"

namespace game::net::data::s {

// The saved defence line-up.
struct SGetColiseumPoses final : com::net::Message<SGetColiseumPoses, 33051>,
                                 ColiseumPosesFields<vo::getColiseumPosesVO> {};

}  // namespace game::net::data::s
