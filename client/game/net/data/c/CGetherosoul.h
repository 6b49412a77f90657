#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGetherosoul final : com::net::Message<CGetherosoul, 13068> {
    wire::u8 type;  // 1 coins, 2 diamonds, 3 every soul left
    static constexpr auto fields = wire::fields(&CGetherosoul::type, "type");
};

}  // namespace game::net::data::c
