#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CLuck_rank final : com::net::Message<CLuck_rank, 13044> {
    wire::u8 type;  // 1 the rich list
    static constexpr auto fields = wire::fields(&CLuck_rank::type, "type");
};

}  // namespace game::net::data::c
