/*
 * Lays out message 36003 as one task id with a list of TaskVal records, so a single task can
 * report several values.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/TaskVal.h"

namespace game::net::data::s {

// Push: task progress.
struct SUpdateTask final : com::net::Message<SUpdateTask, 36003> {
    wire::i32 id;
    wire::list<Ptr<vo::TaskVal>> num;
    static constexpr auto fields = wire::fields(&SUpdateTask::id, "id", &SUpdateTask::num, "num");
};

}  // namespace game::net::data::s
