#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One hero of a viewed rival.
struct ColiseumRivalHeroVO final : com::net::ValueObject<ColiseumRivalHeroVO> {
    wire::i32 type;
    wire::u8 seat;  // 11 to 19, 0 not placed
    static constexpr auto fields =
        wire::fields(&ColiseumRivalHeroVO::type, "type", &ColiseumRivalHeroVO::seat, "seat");
};

}  // namespace game::net::data::vo
