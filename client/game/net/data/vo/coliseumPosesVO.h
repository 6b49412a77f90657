#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One placement of the defence line-up.
struct coliseumPosesVO final : com::net::ValueObject<coliseumPosesVO> {
    wire::i32 id;  // owned hero id
    wire::u8 pos;  // cell 1 to 9, seat - 10
    static constexpr auto fields = wire::fields(&coliseumPosesVO::id, "id", &coliseumPosesVO::pos, "pos");
};

}  // namespace game::net::data::vo
