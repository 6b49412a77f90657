#pragma once
#include <vector>

namespace devserver {

// One fighter of a simulated battle.
struct BattleUnit {
    int seat = 0;  // 11..19 the player's side, 21..29 the enemy's
    int hp = 0;
    int attack = 0, defend = 0, hit = 0, dodge = 0, crit = 0, anitCrit = 0;
    std::vector<int> skills;  // active skill ids of the skill table, used in turn
    int power() const { return attack * 2 + hp / 5 + defend; }
};

}  // namespace devserver
