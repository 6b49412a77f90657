/*
 * Lays out message 25041 as one byte, code; the prize itself is not described in it.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SVerifyGetPrize final : com::net::Message<SVerifyGetPrize, 25041> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SVerifyGetPrize::code, "code");
};

}  // namespace game::net::data::s
