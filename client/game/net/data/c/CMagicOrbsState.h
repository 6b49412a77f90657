#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CMagicOrbsState final : com::net::Message<CMagicOrbsState, 13024> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
