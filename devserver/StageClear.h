#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/BattleUnit.h"
#include "devserver/OwnedHero.h"

namespace devserver {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BattleUnit, seat, hp, attack, defend, hit, dodge, crit,
                                                anitCrit, skills)

// A won fight of a stage kept as a best clear: who fought, the units as they started (help heroes
// included) and the fight's seed, so that the same fight plays again.
struct StageClear {
    std::string name;
    int power = 0;
    int picture = 0;
    std::uint32_t seed = 0;
    std::vector<BattleUnit> units;
    std::vector<OwnedHero> heroes;  // the own heroes as they stood (the looks of the replay)
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageClear, name, power, picture, seed, units, heroes)

}  // namespace devserver
