#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGet_sign final : com::net::Message<CGet_sign, 13056> {
    wire::u8 day;  // 1 to 7
    static constexpr auto fields = wire::fields(&CGet_sign::day, "day");
};

}  // namespace game::net::data::c
