#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CSearchhero final : com::net::Message<CSearchhero, 14020> {
    wire::u8 type;  // 0 the current offers, 1 buy a refresh
    static constexpr auto fields = wire::fields(&CSearchhero::type, "type");
};

}  // namespace game::net::data::c
