#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CVipPrize final : com::net::Message<CVipPrize, 35020> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
