/*
 * Wraps a one-byte id as a record, the element type of SStartFest::ids.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One festival id.
struct FestIds final : com::net::ValueObject<FestIds> {
    wire::u8 id;
    static constexpr auto fields = wire::fields(&FestIds::id, "id");
};

}  // namespace game::net::data::vo
