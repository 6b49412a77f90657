#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One day of the sign-in.
struct SignState final : com::net::ValueObject<SignState> {
    wire::u8 day;
    wire::u8 state;  // 0 not yet, 1 claimable, 2 received
    static constexpr auto fields = wire::fields(&SignState::day, "day", &SignState::state, "state");
};

}  // namespace game::net::data::vo
