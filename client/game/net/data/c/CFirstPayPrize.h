#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CFirstPayPrize final : com::net::Message<CFirstPayPrize, 25033> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
