#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One function-unlock state.
struct duzData final : com::net::ValueObject<duzData> {
    wire::u8 id;     // function-unlock id
    wire::u8 value;  // state
    static constexpr auto fields = wire::fields(&duzData::id, "id", &duzData::value, "value");
};

}  // namespace game::net::data::vo
