#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: a task completed.
struct SSendTask final : com::net::Message<SSendTask, 36001> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&SSendTask::id, "id");
};

}  // namespace game::net::data::s
