#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SStrengthen final : com::net::Message<SStrengthen, 13005> {
    wire::u8 code;
    wire::i32 equid;
    wire::u8 level;  // strengthen level after the attempt
    wire::i16 time;  // cool-down in seconds
    static constexpr auto fields = wire::fields(&SStrengthen::code, "code", &SStrengthen::equid, "equid",
                                                &SStrengthen::level, "level", &SStrengthen::time, "time");
};

}  // namespace game::net::data::s
