#pragma once
#include "devserver/Handlers.h"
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
    // better-placed robot swaps the two places.
    static void settle(Exchange& ex, Player& p, int place, bool won);
    // At the first look on a new day of the server's clock: the day's fights back to a new account's
    // count (fights left over stay) and the purchases of fights back to 0.
    static constexpr int DailyFights = 5;
    static void newDay(Player& p, int day);
};

}  // namespace devserver
