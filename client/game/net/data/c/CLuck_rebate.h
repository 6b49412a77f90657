#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CLuck_rebate final : com::net::Message<CLuck_rebate, 13042> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
