#pragma once
#include <vector>

#include "devserver/BattleUnit.h"
#include "devserver/Handlers.h"
#include "devserver/Player.h"
#include "devserver/Tables.h"

namespace devserver {

// Module 22 and the best-clear videos: stage, dungeon, nightmare and arena battles with a simulated
// record, stars and progress, nightmare entry and sweeps.
class BattleService {
public:
    static void install(Handlers& h);
    // A hero as a fighter: base stats grown by level, plus the stats of the items it wears and of the
    // gems mounted in them.
    static BattleUnit unit(const Tables& t, const Player* owner, const OwnedHero& h);
    // The player's line-up as fighters.
    static std::vector<BattleUnit> lineUp(const Tables& t, const Player& p);
};

}  // namespace devserver
