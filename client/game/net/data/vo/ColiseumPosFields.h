#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The placement layout of coliseumPosesVO and getColiseumPosesVO.
struct ColiseumPosFields {
    wire::i32 id;  // owned hero id
    wire::u8 pos;  // cell 1 to 9, seat - 10
    static constexpr auto fields = wire::fields(&ColiseumPosFields::id, "id", &ColiseumPosFields::pos, "pos");
};

}  // namespace game::net::data::vo
