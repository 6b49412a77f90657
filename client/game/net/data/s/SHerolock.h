/*
 * Declares message 14019, a one-byte code with neither a hero id nor a lock state.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SHerolock final : com::net::Message<SHerolock, 14019> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SHerolock::code, "code");
};

}  // namespace game::net::data::s
