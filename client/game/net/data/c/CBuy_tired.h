/*
 * Request 11027, whose field list is empty, so callers set nothing.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CBuy_tired final : com::net::Message<CBuy_tired, 11027> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
