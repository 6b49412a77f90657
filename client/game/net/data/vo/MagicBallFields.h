#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The gem layout of MagicBallVO and MagicBallVOS.
struct MagicBallFields {
    wire::i32 id;     // the gem's item type
    wire::i32 value;  // bonus to the stat its item row names
    static constexpr auto fields = wire::fields(&MagicBallFields::id, "id", &MagicBallFields::value, "value");
};

}  // namespace game::net::data::vo
