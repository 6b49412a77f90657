/*
 * Declares message 14039, a single byte that is named state here rather than code.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SHeroBuy final : com::net::Message<SHeroBuy, 14039> {
    wire::u8 state;
    static constexpr auto fields = wire::fields(&SHeroBuy::state, "state");
};

}  // namespace game::net::data::s
