#pragma once
#include <array>
#include <nlohmann/json.hpp>

namespace devserver {

// A hero of a player's roster as the server keeps it.
struct OwnedHero {
    int id = 0;
    int type = 0;
    int seat = 0;  // 0 or 11..19
    int quality = 1;
    int level = 1;
    int exp = 0;
    int foster = 0;
    int hp = 0, attack = 0, defend = 0, puncture = 0, hit = 0, dodge = 0, crit = 0, critPercentage = 0,
        anitCrit = 0, toughness = 0;
    std::array<int, 5> items{};  // worn owned item ids by item seat 1..5
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedHero, id, type, seat, quality, level, exp, foster, hp,
                                                attack, defend, puncture, hit, dodge, crit, critPercentage,
                                                anitCrit, toughness, items)

}  // namespace devserver
