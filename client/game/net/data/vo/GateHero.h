#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One mercenary.
struct GateHero final : com::net::ValueObject<GateHero> {
    wire::i32 id;    // mercenary row
    wire::u8 state;  // 0 can be hired, 1 locked, 2 hired
    static constexpr auto fields = wire::fields(&GateHero::id, "id", &GateHero::state, "state");
};

}  // namespace game::net::data::vo
