#pragma once
#include <vector>

#include "devserver/Handlers.h"
#include "devserver/OwnedItem.h"
#include "devserver/Player.h"

namespace devserver {

// The arena (module 33) and the old arena's fight information (23025), against robot rivals: robots
// 1..Rivals::Count hold the first ranks, a registered player starts below them.
class ArenaService {
public:
    static void install(Handlers& h);
    // The robot at an arena place (1-based), or 0 for the player's own place or a place beyond the ladder.
    static int rivalAt(Player& p, int place);
    // After an arena battle against the robot at `place`: the fight is reported and a won fight against a
    // better-placed robot swaps the two places. A won fight pays the prize: honour and coins (both pushed,
    // then the prize push 33042) and one of each of `WinItems`, which are returned for the battle record.
    static std::vector<OwnedItem> settle(Exchange& ex, Player& p, int place, bool won);
    static constexpr int WinHonor = 20;
    static constexpr int WinGold = 200;
    static constexpr int WinItems[] = {10001, 3001};  // an Iron Stone and a Small Potion
    // At the first look on a new day of the server's clock: the day's fights back to a new account's
    // count (fights left over stay) and the purchases of fights back to 0.
    static constexpr int DailyFights = 5;
    // One purchase of fights, as the client's offer names it ("buyPvpCount").
    static constexpr int FightsPerPurchase = 5;
    static void newDay(Player& p, int day);
};

}  // namespace devserver
