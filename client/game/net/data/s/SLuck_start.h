#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SLuck_start final : com::net::Message<SLuck_start, 13040> {
    wire::u8 code;
    wire::i32 diamond;  // the pool after the spin
    wire::u8 pos;       // wheel position 1 to 20
    static constexpr auto fields =
        wire::fields(&SLuck_start::code, "code", &SLuck_start::diamond, "diamond", &SLuck_start::pos, "pos");
};

}  // namespace game::net::data::s
