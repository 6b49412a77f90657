#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGet_tollgatePrize final : com::net::Message<CGet_tollgatePrize, 13059> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
