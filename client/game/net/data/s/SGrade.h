/*
 * Declares message 25035, one code byte, with the same layout as SGradeGetPrize but its own
 * number.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SGrade final : com::net::Message<SGrade, 25035> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SGrade::code, "code");
};

}  // namespace game::net::data::s
