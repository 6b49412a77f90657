#pragma once
#include "devserver/Handlers.h"

namespace devserver {

struct Player;
class Tables;

// The hero-soul wheel of the tavern: eight souls, refreshed for diamonds, drawn for coins or diamonds.
class SoulService {
public:
    static constexpr int Slots = 8;
    static void install(Handlers& h);
    // Eight new souls on the wheel.
    static void fill(const Tables& t, Player& p);
};

}  // namespace devserver
