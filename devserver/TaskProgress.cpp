/*
 * Turns game events into task progress. `count` runs an event past the tasks that `open` offers,
 * raises the stored number of those that `matches` accepts, and has `pushProgress` tell the
 * client. The first group {k,n} of a task's condition is the one that decides, and counting stops
 * at n.
 */
#include "devserver/TaskProgress.h"

#include "client/game/net/data/s/SSendTask.h"
#include "client/game/net/data/s/SUpdateTask.h"
#include "devserver/Exchange.h"
#include "devserver/Player.h"
#include "devserver/Tables.h"

namespace devserver {

using namespace game::net::data;

namespace {
// Share rows are settled first: they answer share events only, whatever their k, and other rows
// never do. Stage and monster numbers are told apart by range, below 40000 and from 40000 up.
// Requiring a stage above 0 keeps a stage event from matching the k = 0 of strengthening. The size
// check lets `count` read the n of a matched condition.
bool matches(const nlohmann::json& row, const std::vector<int>& cond, TaskProgress::Kind kind, int value) {
    if (cond.size() < 2) return false;
    const bool share = Tables::num(row, "OperTaskType") == TaskProgress::ShareJump;
    if (share || kind == TaskProgress::Share) return share && kind == TaskProgress::Share;
    switch (kind) {
        case TaskProgress::ClearStage:
            return cond[0] == value && value > 0 && value < 40000;
        case TaskProgress::Defeat:
            return cond[0] == value && value >= 40000;
        case TaskProgress::Strengthen:
            return cond[0] == 0;
        case TaskProgress::Share:
            break;
    }
    return false;
}
}  // namespace

std::set<int> TaskProgress::open(const Tables& t, const Player& p) {
    std::set<int> out;
    for (const auto& row : t.rows("task")) {
        const int id = Tables::num(row, "TaskId");
        // A task whose count is full stays in this set until its id enters `tasksDone`.
        if (!p.tasksDone.count(id) && Tables::num(row, "TaskTollgate") <= p.tollgateid) out.insert(id);
    }
    return out;
}

bool TaskProgress::complete(Exchange& ex, const Player& p, int taskId) {
    const nlohmann::json* row = ex.tables.find("task", "TaskId", taskId);
    if (!row) return false;
    auto conds = Tables::groups(Tables::text(*row, "TaskCondition"));
    auto it = p.taskProgress.find(taskId);
    // No stored entry means no progress yet. An unknown task or one without a {k,n} group is never
    // complete.
    int have = it == p.taskProgress.end() ? 0 : it->second;
    return !conds.empty() && conds[0].size() >= 2 && have >= conds[0][1];
}

void TaskProgress::pushProgress(Exchange& ex, const Player& p, int taskId) {
    const nlohmann::json* row = ex.tables.find("task", "TaskId", taskId);
    const auto conds =
        row ? Tables::groups(Tables::text(*row, "TaskCondition")) : std::vector<std::vector<int>>{};
    if (conds.empty() || conds[0].size() < 2) return;
    const auto it = p.taskProgress.find(taskId);
    s::SUpdateTask update;
    update.id = taskId;
    auto v = std::make_shared<vo::TaskVal>();
    v->type = conds[0][0];
    v->number = it == p.taskProgress.end() ? 0 : it->second;
    update.num.push_back(v);
    ex.send(update);
    if (v->number >= conds[0][1]) {
        s::SSendTask done;
        done.id = taskId;
        ex.send(done);
    }
}

int TaskProgress::count(Exchange& ex, Player& p, Kind kind, int value) {
    const auto offered = open(ex.tables, p);
    int moved = 0;
    for (const auto& row : ex.tables.rows("task")) {
        int id = Tables::num(row, "TaskId");
        if (!offered.count(id)) continue;
        auto conds = Tables::groups(Tables::text(row, "TaskCondition"));
        if (conds.empty() || !matches(row, conds[0], kind, value)) continue;
        int& have = p.taskProgress[id];
        if (have >= conds[0][1]) continue;
        // Raised before the push, which reads the stored number. With {0,3}, the third
        // strengthening moves 2 to 3 and sends both messages; a fourth is skipped above, so
        // completion is not announced again from here.
        ++have;
        ++moved;
        pushProgress(ex, p, id);
    }
    return moved;
}

}  // namespace devserver
