#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/coliseumPosesVO.h"

namespace game::net::data::s {

// The defence line-up layout of CColiseumPoses and SGetColiseumPoses.
struct ColiseumPosesFields {
    wire::list<Ptr<vo::coliseumPosesVO>> poses;
    static constexpr auto fields = wire::fields(&ColiseumPosesFields::poses, "poses");
};

}  // namespace game::net::data::s
