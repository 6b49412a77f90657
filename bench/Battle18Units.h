#pragma once
// The battle of the benchmarks: 18 units on the field, as a replay file of `game --replay`.
#include <memory>
#include <sstream>
#include <string>

#include "client/com/net/HexText.h"
#include "client/game/net/data/s/SBattle.h"

namespace bench {

// The replay file (JSON) of 9 heroes against 9 monsters; every unit strikes the unit facing it each round;
// the enemy falls in round 4. Without actions the units stand on the field.
inline std::string battle18Units(bool withActions) {
    namespace vo = game::net::data::vo;
    game::net::data::s::SBattle b;
    b.success = 1;
    int hp[30] = {};
    for (int s = 1; s <= 9; ++s) {
        for (int side : {10, 20}) {
            auto h = std::make_shared<vo::battleHeroesVo>();
            h->pos = side + s;
            h->hp = hp[side + s] = 800;
            b.battleHeroes.push_back(h);
        }
    }
    for (int round = 1; withActions && round <= 4; ++round)
        for (int s = 1; s <= 9; ++s)
            for (int side : {10, 20}) {
                const int target = (side == 10 ? 20 : 10) + s;
                if (side == 20 && round == 4) continue;  // the enemy is gone
                hp[target] = side == 10 && round == 4 ? 0 : hp[target] - (side == 10 ? 200 : 50);
                auto a = std::make_shared<vo::BattleVo>();
                a->bout = round;
                a->sponsor = side + s;
                auto t = std::make_shared<vo::BattleTarget>();
                t->id = target;
                t->hp = hp[target];
                t->state = (round + s) % 5 == 0 ? 1 : 0;
                a->targets.push_back(t);
                b.battleCommands.push_back(a);
            }
    std::string lineup, monsters;
    for (int s = 1; s <= 9; ++s) {
        lineup +=
            (s > 1 ? "," : "") + std::string("\"1") + std::to_string(s) + "\":" + std::to_string(30000 + s);
        monsters +=
            (s > 1 ? "," : "") + std::string("\"2") + std::to_string(s) + "\":" + std::to_string(40000 + s);
    }
    std::ostringstream out;
    out << "{\"record\":\"" << com::net::HexText::format(b.serialize().data()) << "\",\"lineup\":{" << lineup
        << "},\"monsters\":{" << monsters << "}}";
    return out.str();
}

}  // namespace bench
