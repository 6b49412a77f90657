/*
 * Declares message 25033, a single one-byte code; the state of the gift is in SFirstPayStart.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SFirstPayPrize final : com::net::Message<SFirstPayPrize, 25033> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SFirstPayPrize::code, "code");
};

}  // namespace game::net::data::s
