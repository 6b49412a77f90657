#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The rival unit layout of ColiseumRivalMessage and RivalMessage.
struct RivalUnitFields {
    wire::i32 type;
    wire::i16 level;
    wire::i32 hp;
    wire::i16 seat;    // 21 to 29, also the unit's id
    wire::i32 weapon;  // item type
    static constexpr auto fields =
        wire::fields(&RivalUnitFields::type, "type", &RivalUnitFields::level, "level", &RivalUnitFields::hp,
                     "hp", &RivalUnitFields::seat, "seat", &RivalUnitFields::weapon, "weapon");
};

}  // namespace game::net::data::vo
