#pragma once
#include <cmath>
#include <vector>

namespace devserver {

// One fighter of a simulated battle.
struct BattleUnit {
    int seat = 0;  // 11..19 the player's side, 21..29 the enemy's
    int hp = 0;
    int attack = 0, defend = 0, hit = 0, dodge = 0, crit = 0, anitCrit = 0;
    std::vector<int> skills;                              // active skill ids of the skill table, used in turn
    int puncture = 0, critPercentage = 0, toughness = 0;  // shown in the power figure, not fought with
    // The fighting power the client shows for a hero: every stat but hp and attack raises
    // (hp / 7 + attack) by its ten-thousandths, toughness twice.
    int power() const {
        const double f = (static_cast<double>(crit) + dodge + critPercentage + hit + anitCrit + defend +
                          puncture + 2.0 * toughness + 10000.0) /
                         10000.0 * (static_cast<double>(hp) / 7.0 + attack);
        return f <= 0 ? 0 : static_cast<int>(std::ceil(f));
    }
};

}  // namespace devserver
