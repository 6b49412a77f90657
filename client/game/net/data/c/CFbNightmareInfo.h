#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CFbNightmareInfo final : com::net::Message<CFbNightmareInfo, 22020> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
