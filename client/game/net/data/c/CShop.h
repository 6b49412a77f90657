#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CShop final : com::net::Message<CShop, 13021> {
    wire::i32 id;  // shop row
    static constexpr auto fields = wire::fields(&CShop::id, "id");
};

}  // namespace game::net::data::c
