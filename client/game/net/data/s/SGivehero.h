/*
 * Declares message 14023, a one-byte code that does not identify the hero concerned.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SGivehero final : com::net::Message<SGivehero, 14023> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SGivehero::code, "code");
};

}  // namespace game::net::data::s
