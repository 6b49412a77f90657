#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: a new notice exists.
struct SNewNotice final : com::net::Message<SNewNotice, 10004> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::s
