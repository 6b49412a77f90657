#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CLuck_start final : com::net::Message<CLuck_start, 13040> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
