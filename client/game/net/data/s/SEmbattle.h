#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SEmbattle final : com::net::Message<SEmbattle, 14001> {
    wire::u8 status;  // 1 refused, any other value accepted
    static constexpr auto fields = wire::fields(&SEmbattle::status, "status");
};

}  // namespace game::net::data::s
