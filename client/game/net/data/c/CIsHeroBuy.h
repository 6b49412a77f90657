#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CIsHeroBuy final : com::net::Message<CIsHeroBuy, 14038> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
