#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One mounted gem.
struct MagicBallVO final : com::net::ValueObject<MagicBallVO> {
    wire::i32 id;     // the gem's item type
    wire::i32 value;  // bonus to the stat its item row names
    static constexpr auto fields = wire::fields(&MagicBallVO::id, "id", &MagicBallVO::value, "value");
};

}  // namespace game::net::data::vo
