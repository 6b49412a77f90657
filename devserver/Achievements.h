#pragma once
#include <map>
#include <set>

namespace devserver {

class Tables;
struct Player;

// The player's achievements from the "attain" rows: one current row per chain (a row follows in the
// list only once the row before it is claimed), its progress and whether it is reached.
class Achievements {
public:
    // Progress towards a row's condition type: 1 heroes owned, 2 battles fought; 0 for others.
    static int progress(const Player& p, int conditionType);
    // The current row of every chain -> its progress (-1 once claimed).
    static std::map<int, int> current(const Tables& t, const Player& p);
    // Current rows reached and not yet claimed.
    static std::set<int> reached(const Tables& t, const Player& p);
};

}  // namespace devserver
