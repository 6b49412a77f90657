#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CPictorialial final : com::net::Message<CPictorialial, 13062> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
