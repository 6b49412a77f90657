/*
 * Lays out message 35020 as one byte, code; the day's gift state is in SVipInfo::prize.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SVipPrize final : com::net::Message<SVipPrize, 35020> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SVipPrize::code, "code");
};

}  // namespace game::net::data::s
