#pragma once
#include <set>

namespace devserver {

class Exchange;
class Tables;
struct Player;

// Task progress from what happens in the game. A task row's condition "{k,n}" counts n events of
// kind k: a cleared stage k, a defeated monster of type k, or (k = 0) a strengthening. A row whose
// jump (OperTaskType) is the share page counts shares instead.
class TaskProgress {
public:
    enum Kind { ClearStage = 1, Defeat = 2, Strengthen = 3, Share = 4 };
    static constexpr int ShareJump = 27;
    // Counts one event; pushes 36003 for each open task that moved and 36001 for each it completed.
    // Returns the number of tasks that moved.
    static int count(Exchange& ex, Player& p, Kind kind, int value);
    // 36003 with the task's progress, then 36001 when that completes it.
    static void pushProgress(Exchange& ex, const Player& p, int taskId);
    static bool complete(Exchange& ex, const Player& p, int taskId);
    // Tasks offered to the player: not yet claimed, and their stage (TaskTollgate) reached.
    static std::set<int> open(const Tables& t, const Player& p);
};

}  // namespace devserver
