/*
 * Declares message 22021, a lone one-byte code; the nightmare entries come in SFbNightmareInfo.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SFbNightmare final : com::net::Message<SFbNightmare, 22021> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SFbNightmare::code, "code");
};

}  // namespace game::net::data::s
