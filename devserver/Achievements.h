#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>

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
    // One more event of a condition type today (call after `newDay`).
    static void countToday(Player& p, int conditionType);
    // At the day's change: today's counts start at 0 and the daily rows may be claimed again. With
    // `ex` (a player in session) each current daily row is pushed as removed and added again (24003).
    static void newDay(const Tables& t, Player& p, Exchange* ex);
};

}  // namespace devserver
