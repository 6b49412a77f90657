/*
 * Declares message 14022, whose whole content is a one-byte code listed in fields.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SBuyhero final : com::net::Message<SBuyhero, 14022> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SBuyhero::code, "code");
};

}  // namespace game::net::data::s
