/*
 * Builds robot opponents by arithmetic on their id and the hero table, with no stored state, so a
 * line-up and its power can be recomputed at any time and agree. power sums over the heroes that
 * lineUp returns.
 */
#include "devserver/Rivals.h"

#include <algorithm>

namespace devserver {

std::string Rivals::name(int id) {
    static const char* names[] = {"Ardent", "Bramble", "Cinder", "Dusk", "Ember", "Frost", "Gale"};
    // Ids seven apart share a word, and the number keeps them distinct: 9 gives "Cinder 9".
    return std::string(names[static_cast<std::size_t>(id) % 7]) + " " + std::to_string(id);
}

std::vector<OwnedHero> Rivals::lineUp(const Tables& t, int id) {
    std::vector<OwnedHero> out;
    const auto& heroes = t.rows("hero");
    if (heroes.empty()) return out;
    // Id 1 gets level 40 and id 20 gets level 2; ids outside 1..Count take the nearest end.
    int level = std::max(1, 2 * (Count + 1 - std::clamp(id, 1, Count)));
    int seats[] = {11, 15, 17};
    for (int k = 0; k < 3; ++k) {
        // Id 1 takes rows 3, 4 and 5; the remainder wraps round a short table.
        const auto& row = heroes[static_cast<std::size_t>(id * 3 + k) % heroes.size()];
        OwnedHero h;
        h.id = k + 1;
        h.type = Tables::num(row, "type");
        h.seat = seats[k];
        h.level = level;
        h.quality = std::max(1, Tables::num(row, "quality"));
        // Five percent of the base per level above the first: level 40 multiplies by 2.95. hit,
        // dodge and crit stay at the table's values.
        double growth = 1.0 + 0.05 * (level - 1);
        h.hp = static_cast<int>(Tables::num(row, "hp") * growth);
        h.attack = static_cast<int>(Tables::num(row, "attack") * growth);
        h.defend = static_cast<int>(Tables::num(row, "defend") * growth);
        h.hit = Tables::num(row, "hit");
        h.dodge = Tables::num(row, "dodge");
        h.crit = Tables::num(row, "crit");
        out.push_back(h);
    }
    return out;
}

int Rivals::power(const Tables& t, int id) {
    int p = 0;
    for (const auto& h : lineUp(t, id)) p += h.attack * 2 + h.hp / 5 + h.defend;
    return p;
}

}  // namespace devserver
