/*
 * Declares message 13010, a one-byte code together with a 32-bit equid, both listed in fields.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SEmbed final : com::net::Message<SEmbed, 13010> {
    wire::u8 code;
    wire::i32 equid;
    static constexpr auto fields = wire::fields(&SEmbed::code, "code", &SEmbed::equid, "equid");
};

}  // namespace game::net::data::s
