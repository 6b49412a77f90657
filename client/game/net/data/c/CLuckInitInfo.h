#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CLuckInitInfo final : com::net::Message<CLuckInitInfo, 13045> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
