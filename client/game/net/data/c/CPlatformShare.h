#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CPlatformShare final : com::net::Message<CPlatformShare, 36006> {
    wire::u8 id;  // always 1
    static constexpr auto fields = wire::fields(&CPlatformShare::id, "id");
};

}  // namespace game::net::data::c
