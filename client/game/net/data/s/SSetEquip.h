/*
 * Lays out message 13003 as one byte, code; it names no hero, seat or item.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SSetEquip final : com::net::Message<SSetEquip, 13003> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SSetEquip::code, "code");
};

}  // namespace game::net::data::s
