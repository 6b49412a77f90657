/*
 * Lays out a seven-byte record: id at offset 0, the 32-bit val from 1, then num at 5 and state at
 * 6.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One festival value.
struct FestValues final : com::net::ValueObject<FestValues> {
    wire::u8 id;
    wire::i32 val;
    wire::u8 num;
    wire::u8 state;
    static constexpr auto fields = wire::fields(&FestValues::id, "id", &FestValues::val, "val",
                                                &FestValues::num, "num", &FestValues::state, "state");
};

}  // namespace game::net::data::vo
