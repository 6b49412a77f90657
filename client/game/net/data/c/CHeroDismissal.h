#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CHeroDismissal final : com::net::Message<CHeroDismissal, 14034> {
    wire::i32 id;  // owned hero id
    static constexpr auto fields = wire::fields(&CHeroDismissal::id, "id");
};

}  // namespace game::net::data::c
