#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The sign-in day layout of SignState and OffsetState.
struct SignStateFields {
    wire::u8 day;
    wire::u8 state;  // 0 not yet, 1 claimable, 2 received
    static constexpr auto fields =
        wire::fields(&SignStateFields::day, "day", &SignStateFields::state, "state");
};

}  // namespace game::net::data::vo
