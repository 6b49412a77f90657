/*
 * Lays out message 14010 as one byte, code, which names no hero or item.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SPurge final : com::net::Message<SPurge, 14010> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SPurge::code, "code");
};

}  // namespace game::net::data::s
