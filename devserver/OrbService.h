#pragma once
#include "devserver/Handlers.h"

namespace devserver {

struct Player;
class Tables;

// Magic orbs: draws at the five levels of "magicorbs" (a draw above level 1 closes its level, a draw may
// open the next), and swallowing by the rows of "jewel_lev". Each orb is an item of its own with a level.
class OrbService {
public:
    static void install(Handlers& h);
    // The item types of the orbs (item tab 2, sort 4), by quality then type.
    static std::vector<int> orbTypes(const Tables& t);
    // Whether a draw level is open for the player (level 1 always).
    static bool isOpen(const Player& p, int level);
};

}  // namespace devserver
