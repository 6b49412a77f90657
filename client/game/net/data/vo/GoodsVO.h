#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One owned item that is not equipment.
struct GoodsVO final : com::net::ValueObject<GoodsVO> {
    wire::i32 id;    // owned-item id
    wire::i32 type;  // item type
    wire::u8 pile;   // stack, 0 in a change list = gone
    wire::u8 level;
    wire::i32 exp;
    static constexpr auto fields = wire::fields(&GoodsVO::id, "id", &GoodsVO::type, "type", &GoodsVO::pile,
                                                "pile", &GoodsVO::level, "level", &GoodsVO::exp, "exp");
};

}  // namespace game::net::data::vo
