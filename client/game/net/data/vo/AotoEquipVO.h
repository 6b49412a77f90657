#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One seat change of an equip request.
struct AotoEquipVO final : com::net::ValueObject<AotoEquipVO> {
    wire::i32 heroID;
    wire::u8 seat;      // item seat 1 to 5
    wire::i32 equipID;  // owned item to put in, 0 empties the seat
    static constexpr auto fields = wire::fields(&AotoEquipVO::heroID, "heroID", &AotoEquipVO::seat, "seat",
                                                &AotoEquipVO::equipID, "equipID");
};

}  // namespace game::net::data::vo
