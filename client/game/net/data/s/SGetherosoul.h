#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SGetherosoul final : com::net::Message<SGetherosoul, 13068> {
    wire::u8 code;
    wire::i32 time;
    wire::u8 num;  // coin draws left
    wire::u8 pos;  // wheel position drawn
    wire::i32 id;  // soul drawn
    static constexpr auto fields =
        wire::fields(&SGetherosoul::code, "code", &SGetherosoul::time, "time", &SGetherosoul::num, "num",
                     &SGetherosoul::pos, "pos", &SGetherosoul::id, "id");
};

}  // namespace game::net::data::s
