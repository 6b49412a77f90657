#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CFirstPayStart final : com::net::Message<CFirstPayStart, 25032> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
