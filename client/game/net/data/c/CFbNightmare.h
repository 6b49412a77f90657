#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CFbNightmare final : com::net::Message<CFbNightmare, 22021> {
    wire::i16 id;  // nightmare stage id
    static constexpr auto fields = wire::fields(&CFbNightmare::id, "id");
};

}  // namespace game::net::data::c
