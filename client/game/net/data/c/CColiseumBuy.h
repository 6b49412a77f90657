#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CColiseumBuy final : com::net::Message<CColiseumBuy, 33012> {
    wire::i32 id;  // item type of the exchange row
    static constexpr auto fields = wire::fields(&CColiseumBuy::id, "id");
};

}  // namespace game::net::data::c
