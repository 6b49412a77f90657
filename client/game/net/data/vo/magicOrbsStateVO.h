#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One draw level.
struct magicOrbsStateVO final : com::net::ValueObject<magicOrbsStateVO> {
    wire::u8 level;  // draw level 1 to 5
    wire::u8 state;  // 0 closed, 1 open
    static constexpr auto fields =
        wire::fields(&magicOrbsStateVO::level, "level", &magicOrbsStateVO::state, "state");
};

}  // namespace game::net::data::vo
