#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace devserver {

// An owned item: a piece of equipment (isEquip) or a stack of props, gems and materials.
struct OwnedItem {
    int id = 0;
    int type = 0;
    bool isEquip = false;
    int pile = 1;
    int level = 0;
    int exp = 0;
    int equip = 0;  // owned hero wearing it
    int socketsNum = 0;
    std::vector<int> gems;       // mounted gem types in socket order
    std::vector<int> gemLevels;  // their levels, by socket
    std::vector<int> gemValues;  // the stat each adds to the item, by socket
    int hp = 0, attack = 0, defend = 0, puncture = 0, hit = 0, dodge = 0, crit = 0, critPercentage = 0,
        anitCrit = 0, toughness = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedItem, id, type, isEquip, pile, level, exp, equip,
                                                socketsNum, gems, gemLevels, gemValues, hp, attack, defend,
                                                puncture, hit, dodge, crit, critPercentage, anitCrit,
                                                toughness)

}  // namespace devserver
