#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One placed hero of a line-up.
struct HeroPosition final : com::net::ValueObject<HeroPosition> {
    wire::i32 id;       // owned hero id
    wire::u8 position;  // seat 11 to 19
    static constexpr auto fields = wire::fields(&HeroPosition::id, "id", &HeroPosition::position, "position");
};

}  // namespace game::net::data::vo
