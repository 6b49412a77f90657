/*
 * Lays out message 11010 as the single byte code, so no growth value comes with it.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SSetGrowth final : com::net::Message<SSetGrowth, 11010> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SSetGrowth::code, "code");
};

}  // namespace game::net::data::s
