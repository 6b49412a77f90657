#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/ActiveTarget.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_bonus final : com::net::Message<SArena_bonus, 23018> {
    wire::list<Ptr<vo::ActiveTarget>> active;
    static constexpr auto fields = wire::fields(&SArena_bonus::active, "active");
};

}  // namespace game::net::data::s
