#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CPingSocket final : com::net::Message<CPingSocket, 11016> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
