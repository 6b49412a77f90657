#include "devserver/StateWatch.h"

#include "client/game/net/data/s/SAttain_send.h"
#include "client/game/net/data/s/SAttaintoday_send.h"
#include "client/game/net/data/s/SOpenTask.h"
#include "devserver/Achievements.h"
#include "devserver/Exchange.h"
#include "devserver/Player.h"
#include "devserver/Tables.h"
#include "devserver/TaskProgress.h"

namespace devserver {

using namespace game::net::data;

StateWatch::StateWatch(const Tables& t, const Player& p)
    : tasks_(TaskProgress::open(t, p)),
      attains_(Achievements::current(t, p)),
      reached_(Achievements::reached(t, p)) {}

void StateWatch::pushChanges(Exchange& ex, const Player& p) const {
    for (int id : TaskProgress::open(ex.tables, p)) {
        if (tasks_.count(id)) continue;
        s::SOpenTask opened;
        opened.id = id;
        ex.send(opened);
        // The client opens a task at no progress; progress counted by the same request follows.
        if (auto it = p.taskProgress.find(id); it != p.taskProgress.end() && it->second > 0)
            TaskProgress::pushProgress(ex, p, id);
    }
    // A row that became current by a claim is named by the claim reply itself.
    for (const auto& [id, num] : Achievements::current(ex.tables, p)) {
        auto was = attains_.find(id);
        if (was == attains_.end() || was->second == num || num < 0) continue;
        s::SAttaintoday_send progress;
        progress.id = id;
        progress.num = num;
        ex.send(progress);
    }
    for (int id : Achievements::reached(ex.tables, p)) {
        if (reached_.count(id) || !attains_.count(id)) continue;
        // A daily entry is not claimable in the client's list: its progress says it is reached.
        const nlohmann::json* row = ex.tables.find("attain", "id", id);
        if (row && Achievements::daily(*row)) continue;
        s::SAttain_send done;
        done.id = id;
        ex.send(done);
    }
}

}  // namespace devserver
