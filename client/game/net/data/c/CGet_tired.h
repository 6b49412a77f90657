#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGet_tired final : com::net::Message<CGet_tired, 11007> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
