#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One unit of the rival fought.
struct ColiseumRivalMessage final : com::net::ValueObject<ColiseumRivalMessage> {
    wire::i32 type;
    wire::i16 level;
    wire::i32 hp;
    wire::i16 seat;    // 21 to 29, also the unit's id
    wire::i32 weapon;  // item type
    static constexpr auto fields = wire::fields(
        &ColiseumRivalMessage::type, "type", &ColiseumRivalMessage::level, "level", &ColiseumRivalMessage::hp,
        "hp", &ColiseumRivalMessage::seat, "seat", &ColiseumRivalMessage::weapon, "weapon");
};

}  // namespace game::net::data::vo
