/*
 * Lays out a five-byte record, tid and then num; as a u8, num cannot exceed 255.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One festival item entry.
struct FestItem final : com::net::ValueObject<FestItem> {
    wire::i32 tid;
    wire::u8 num;
    static constexpr auto fields = wire::fields(&FestItem::tid, "tid", &FestItem::num, "num");
};

}  // namespace game::net::data::vo
