/*
 * Request 24004, which names one achievement entry by a 32-bit id.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CAttain_get final : com::net::Message<CAttain_get, 24004> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&CAttain_get::id, "id");
};

}  // namespace game::net::data::c
