#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// The defence line-up layout of CColiseumPoses and SGetColiseumPoses; `Pos` is the element class.
template <class Pos>
struct ColiseumPosesFields {
    wire::list<Ptr<Pos>> poses;
    static constexpr auto fields = wire::fields(&ColiseumPosesFields::poses, "poses");
};

}  // namespace game::net::data::s
