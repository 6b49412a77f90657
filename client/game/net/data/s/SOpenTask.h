#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: a task opened.
struct SOpenTask final : com::net::Message<SOpenTask, 36002> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&SOpenTask::id, "id");
};

}  // namespace game::net::data::s
