/*
 * Request 24006, sent without fields; the number alone carries the meaning.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CAttain_init final : com::net::Message<CAttain_init, 24006> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
