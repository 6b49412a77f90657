#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGivehero final : com::net::Message<CGivehero, 14023> {
    wire::i32 id;  // hero type of the starting hero
    static constexpr auto fields = wire::fields(&CGivehero::id, "id");
};

}  // namespace game::net::data::c
