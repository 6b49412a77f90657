#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CSign final : com::net::Message<CSign, 13052> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
