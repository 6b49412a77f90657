#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <vector>

#include "devserver/Rewards.h"

namespace devserver {

class Exchange;
class Tables;
struct Player;

// The player's achievements from the "attain" rows: one current row per chain (a row follows in the
// list only once the row before it is claimed), its progress and whether it is reached. Rows of types
// 6 to 9 are daily: they count today's events only and start again at the day's change.
class Achievements {
public:
    // Condition types.
    static constexpr int Heroes = 1;   // lasting: heroes owned
    static constexpr int Battles = 2;  // lasting: battles fought; daily: battles won today
    static constexpr int Study = 3;    // daily strategy tips read (nothing counts them yet)

    static bool daily(const nlohmann::json& row);
    // Progress towards a row's condition.
    static int progress(const Player& p, const nlohmann::json& row);
    // The current row of every chain -> its progress (-1 once claimed).
    static std::map<int, int> current(const Tables& t, const Player& p);
    // Current rows reached and not yet claimed.
    static std::set<int> reached(const Tables& t, const Player& p);
    // A row's reward as its kind: for kind 5 (a hero) `values` is the hero's type, one hero at its
    // table quality; for a currency or an item type, the count. A brace group gives its first number.
    static std::vector<Rewards::Reward> reward(const nlohmann::json& row);
    // One more event of a condition type today. A daily row it completes is paid at once and leaves
    // the client's list (24002 with the count, the reward's pushes, 24003 num 2).
    static void countToday(Exchange& ex, Player& p, int conditionType);
    // At the day's change: today's counts start at 0 and the daily rows may be claimed again. With
    // `ex` (a player in session) each current daily row is pushed as removed and added again (24003).
    static void newDay(const Tables& t, Player& p, Exchange* ex);
};

}  // namespace devserver
