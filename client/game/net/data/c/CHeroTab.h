#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CHeroTab final : com::net::Message<CHeroTab, 14032> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
