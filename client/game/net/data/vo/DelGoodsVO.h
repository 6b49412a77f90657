#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One changed stack.
struct DelGoodsVO final : com::net::ValueObject<DelGoodsVO> {
    wire::i32 id;   // owned-item id
    wire::u8 pile;  // remaining stack, 0 = gone
    static constexpr auto fields = wire::fields(&DelGoodsVO::id, "id", &DelGoodsVO::pile, "pile");
};

}  // namespace game::net::data::vo
