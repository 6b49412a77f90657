#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGetTask final : com::net::Message<CGetTask, 36004> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&CGetTask::id, "id");
};

}  // namespace game::net::data::c
