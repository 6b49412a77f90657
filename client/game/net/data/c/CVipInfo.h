#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CVipInfo final : com::net::Message<CVipInfo, 35010> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
