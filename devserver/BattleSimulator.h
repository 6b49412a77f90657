#pragma once
#include <cstdint>
#include <vector>

#include "client/game/net/data/vo/BattleVo.h"
#include "client/game/net/data/vo/battleHeroesVo.h"
#include "devserver/BattleUnit.h"
#include "devserver/Tables.h"
#include "engine/core/Ptr.h"

namespace devserver {

// A small deterministic battle: sides act in turn by seat, each unit strikes the first living enemy,
// every third action of a unit with an active skill uses it. The record holds only seats that fight,
// absolute hit points after each blow and skills of the skill table.
class BattleSimulator {
public:
    static constexpr int MaxBouts = 30;

    struct Result {
        bool won = false;
        int stars = 0;      // 3 no loss, 2 one loss, 1 more; 0 when lost
        int survivors = 0;  // player's units alive at the end
        game::net::data::wire::list<game::net::data::Ptr<game::net::data::vo::battleHeroesVo>> start;
        game::net::data::wire::list<game::net::data::Ptr<game::net::data::vo::BattleVo>> commands;
    };

    // Units whose seats are out of range or taken are dropped; unknown skills are dropped.
    static Result run(const Tables& tables, std::vector<BattleUnit> player, std::vector<BattleUnit> enemy,
                      std::uint32_t seed);
    // The units of a monster list "{type,cell}..." (cells 1..9 on the enemy side), their hit points,
    // attack and defence at `strength` percent of their monster rows.
    static std::vector<BattleUnit> monsters(const Tables& tables, const std::string& list,
                                            int strength = 100);
    // The enemies of a stage row: its monsters at the stage's strength (100 where it names none).
    static std::vector<BattleUnit> stageEnemies(const Tables& tables, const nlohmann::json& stage);
};

}  // namespace devserver
