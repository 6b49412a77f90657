#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// A hero of a recorded clear: the hero layout without foster and seat5.
struct videoHeroes final : com::net::ValueObject<videoHeroes> {
    wire::i32 id;
    wire::i32 type;
    wire::u8 seat;  // 11 to 19
    wire::u8 quality;
    wire::u8 level;
    wire::i32 exp;
    wire::i32 hp;
    wire::i32 attack;
    wire::i32 defend;
    wire::i32 puncture;
    wire::i32 hit;
    wire::i32 dodge;
    wire::i32 crit;
    wire::i32 critPercentage;
    wire::i32 anitCrit;
    wire::i32 toughness;
    wire::i32 seat1;  // worn items by item seat
    wire::i32 seat2;
    wire::i32 seat3;
    wire::i32 seat4;
    static constexpr auto fields = wire::fields(
        &videoHeroes::id, "id", &videoHeroes::type, "type", &videoHeroes::seat, "seat", &videoHeroes::quality,
        "quality", &videoHeroes::level, "level", &videoHeroes::exp, "exp", &videoHeroes::hp, "hp",
        &videoHeroes::attack, "attack", &videoHeroes::defend, "defend", &videoHeroes::puncture, "puncture",
        &videoHeroes::hit, "hit", &videoHeroes::dodge, "dodge", &videoHeroes::crit, "crit",
        &videoHeroes::critPercentage, "critPercentage", &videoHeroes::anitCrit, "anitCrit",
        &videoHeroes::toughness, "toughness", &videoHeroes::seat1, "seat1", &videoHeroes::seat2, "seat2",
        &videoHeroes::seat3, "seat3", &videoHeroes::seat4, "seat4");
};

}  // namespace game::net::data::vo
