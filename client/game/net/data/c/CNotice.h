#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CNotice final : com::net::Message<CNotice, 10005> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
