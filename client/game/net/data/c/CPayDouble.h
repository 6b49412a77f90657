#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CPayDouble final : com::net::Message<CPayDouble, 25046> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
