#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The start values layout of battleHeroesVo and videoHeroesVo.
struct BattleHeroFields {
    wire::u8 pos;  // seat of the unit
    wire::i32 hp;  // hit points at the start
    wire::i32 power;
    static constexpr auto fields = wire::fields(&BattleHeroFields::pos, "pos", &BattleHeroFields::hp, "hp",
                                                &BattleHeroFields::power, "power");
};

}  // namespace game::net::data::vo
