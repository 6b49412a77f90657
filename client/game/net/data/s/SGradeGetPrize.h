/*
 * Declares message 25036, one code byte; only the type and number set it apart from SGrade.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SGradeGetPrize final : com::net::Message<SGradeGetPrize, 25036> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SGradeGetPrize::code, "code");
};

}  // namespace game::net::data::s
