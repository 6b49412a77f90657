#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CInitTask final : com::net::Message<CInitTask, 36005> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
