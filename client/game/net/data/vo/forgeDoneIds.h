#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One forge outcome.
struct forgeDoneIds final : com::net::ValueObject<forgeDoneIds> {
    wire::i32 id;   // recipe
    wire::u8 type;  // 0 success, 1 failure
    static constexpr auto fields = wire::fields(&forgeDoneIds::id, "id", &forgeDoneIds::type, "type");
};

}  // namespace game::net::data::vo
