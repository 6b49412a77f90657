#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CHeroBuy final : com::net::Message<CHeroBuy, 14039> {
    wire::i32 id;  // mercenary row
    static constexpr auto fields = wire::fields(&CHeroBuy::id, "id");
};

}  // namespace game::net::data::c
