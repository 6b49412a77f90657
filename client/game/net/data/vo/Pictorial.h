#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One obtained hero of the atlas.
struct Pictorial final : com::net::ValueObject<Pictorial> {
    wire::i32 id;  // hero type
    static constexpr auto fields = wire::fields(&Pictorial::id, "id");
};

}  // namespace game::net::data::vo
