#pragma once
#include "devserver/Handlers.h"

namespace devserver {

struct Player;
class Tables;

// Module 14 of the tavern: three hero offers with a free refresh every cool-down and a diamond price
// before it, and the mercenaries that unlock with stage progress. Module 13's hero-soul wheel keeps its
// countdowns here too, per account.
class TavernService {
public:
    static constexpr int OFFER_COOLDOWN = 600, WHEEL_SECONDS = 3600, COIN_SECONDS = 600;

    static void install(Handlers& h);
    // Diamonds for a refresh with that many seconds of cool-down left.
    static int refreshPrice(int secondsLeft, double diamondPerMin);
    // Refills what ran out by `now`: the wheel after its countdown, the coin draws after theirs.
    static void tickWheel(const Tables& t, Player& p, int now);
};

}  // namespace devserver
