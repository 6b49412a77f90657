#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: an achievement completed.
struct SAttain_send final : com::net::Message<SAttain_send, 24001> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&SAttain_send::id, "id");
};

}  // namespace game::net::data::s
