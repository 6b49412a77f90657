#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CHerosoul final : com::net::Message<CHerosoul, 13067> {
    wire::u8 type;  // 0 the state, 1 buy a refresh
    static constexpr auto fields = wire::fields(&CHerosoul::type, "type");
};

}  // namespace game::net::data::c
