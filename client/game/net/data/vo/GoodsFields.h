#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The item layout of GoodsVO and GoodsVOS.
struct GoodsFields {
    wire::i32 id;    // owned-item id
    wire::i32 type;  // item type
    wire::u8 pile;   // stack, 0 in a change list = gone
    wire::u8 level;
    wire::i32 exp;
    static constexpr auto fields =
        wire::fields(&GoodsFields::id, "id", &GoodsFields::type, "type", &GoodsFields::pile, "pile",
                     &GoodsFields::level, "level", &GoodsFields::exp, "exp");
};

}  // namespace game::net::data::vo
