/*
 * Declares message 36005, a list of TaskInfo pointers; despite the name ids, the entries are
 * objects, not plain numbers.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/TaskInfo.h"

namespace game::net::data::s {

struct SInitTask final : com::net::Message<SInitTask, 36005> {
    wire::list<Ptr<vo::TaskInfo>> ids;
    static constexpr auto fields = wire::fields(&SInitTask::ids, "ids");
};

}  // namespace game::net::data::s
