#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/TaskPlan.h"

namespace game::net::data::vo {

// One task the player holds.
struct TaskInfo final : com::net::ValueObject<TaskInfo> {
    wire::i32 id;
    wire::list<Ptr<TaskPlan>> num;  // one per condition of the task row
    wire::u8 state;                 // 0 in progress, 1 completed
    static constexpr auto fields =
        wire::fields(&TaskInfo::id, "id", &TaskInfo::num, "num", &TaskInfo::state, "state");
};

}  // namespace game::net::data::vo
