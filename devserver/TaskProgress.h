#pragma once

namespace devserver {

class Exchange;
struct Player;

// Task progress from what happens in the game. A task row's condition "{k,n}" counts n events of
// kind k: a cleared stage k, a defeated monster of type k, or (k = 0) a strengthening.
class TaskProgress {
public:
    enum Kind { ClearStage = 1, Defeat = 2, Strengthen = 3 };
    // Counts one event; pushes 36003 for each task that moved and 36001 for each it completed.
    static void count(Exchange& ex, Player& p, Kind kind, int value);
    static bool complete(Exchange& ex, const Player& p, int taskId);
};

}  // namespace devserver
