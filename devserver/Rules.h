#pragma once
#include <vector>

#include "devserver/Player.h"
#include "devserver/Tables.h"

namespace devserver {

// The game rules the stand-in server applies, from the demo tables.
class Rules {
public:
    // Item types that are currencies rather than owned items.
    static constexpr int Coins = 1, Diamonds = 2, LuckyStars = 3, Horns = 8;
    static constexpr int StartHero = 30005;
    // Owned equipment ids lie above this; the client tells equipment from stacks by it.
    static constexpr int EquipIdBase = 100000;

    // Starting values of a new role.
    static void startRole(const Tables& t, Player& p);
    // A new hero of `type` in the roster (stats from the hero table); nullptr for an unknown type.
    static OwnedHero* addHero(const Tables& t, Player& p, int type);
    static bool owns(const Player& p, int type);
    // Souls a hero already owned turns into when it is gained again (the souls of a first star).
    static int duplicateSouls(const Tables& t);
    // Gives `count` of item `type`: currencies are added to the values, equipment becomes one item
    // per piece, other items join their stack. Returns the owned items that changed.
    static std::vector<OwnedItem> give(const Tables& t, Player& p, int type, int count);
    // Takes `count` of a stacked item; false (and nothing taken) when too few are owned.
    static bool take(Player& p, int type, int count, std::vector<OwnedItem>& changed);
    // Adds experience; levels follow the experience table. Returns true when the level changed.
    static bool addExp(const Tables& t, OwnedHero& h, int exp);
    // The item row of a gem (tab 2, sort 4), or nullptr for any other type.
    static const nlohmann::json* gem(const Tables& t, int type);
    // The stat a mounted gem adds: ceil(control2 x level x (1 + level / 10)).
    static int gemValue(const nlohmann::json& gem, int level);
    // Gives every mounted gem a level and a value (worlds saved before gems kept them had neither).
    static void settleGems(const Tables& t, Player& p);
    static int maxTired(const Tables& t) { return t.config("tired_max", 100); }
    // Line-up limit for the player's progress (hero_total: first stage id -> count).
    static int lineUpLimit(const Tables& t, const Player& p);
    // Experience needed to leave `level`, 0 at the top.
    static int expToNext(const Tables& t, int level);
};

}  // namespace devserver
