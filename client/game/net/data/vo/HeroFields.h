#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The owned-hero layout (22 fields, 76 bytes), shared by HeroVO, SNewhero and the hero records of
// other modules. The names are those of the hero record, which copies them by name.
struct HeroFields {
    wire::i32 id;      // owned hero id
    wire::i32 type;    // hero type
    wire::u8 seat;     // 0 not in the line-up, 11 to 19 a formation cell
    wire::u8 quality;  // 1 to 7
    wire::u8 level;
    wire::i32 exp;    // within the current level
    wire::u8 foster;  // stars, 0 to 5
    wire::i32 hp;     // base stats, in wire order (hp before attack)
    wire::i32 attack;
    wire::i32 defend;
    wire::i32 puncture;
    wire::i32 hit;
    wire::i32 dodge;
    wire::i32 crit;
    wire::i32 critPercentage;
    wire::i32 anitCrit;
    wire::i32 toughness;
    wire::i32 seat1;  // worn owned item ids by item seat, 0 = empty
    wire::i32 seat2;
    wire::i32 seat3;
    wire::i32 seat4;
    wire::i32 seat5;
    static constexpr auto fields = wire::fields(
        &HeroFields::id, "id", &HeroFields::type, "type", &HeroFields::seat, "seat", &HeroFields::quality,
        "quality", &HeroFields::level, "level", &HeroFields::exp, "exp", &HeroFields::foster, "foster",
        &HeroFields::hp, "hp", &HeroFields::attack, "attack", &HeroFields::defend, "defend",
        &HeroFields::puncture, "puncture", &HeroFields::hit, "hit", &HeroFields::dodge, "dodge",
        &HeroFields::crit, "crit", &HeroFields::critPercentage, "critPercentage", &HeroFields::anitCrit,
        "anitCrit", &HeroFields::toughness, "toughness", &HeroFields::seat1, "seat1", &HeroFields::seat2,
        "seat2", &HeroFields::seat3, "seat3", &HeroFields::seat4, "seat4", &HeroFields::seat5, "seat5");
};

}  // namespace game::net::data::vo
