#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// Start values of one battle unit.
struct battleHeroesVo final : com::net::ValueObject<battleHeroesVo> {
    wire::u8 pos;  // seat of the unit
    wire::i32 hp;  // hit points at the start
    wire::i32 power;
    static constexpr auto fields =
        wire::fields(&battleHeroesVo::pos, "pos", &battleHeroesVo::hp, "hp", &battleHeroesVo::power, "power");
};

}  // namespace game::net::data::vo
