/*
 * Lays out message 13032 with the same one-byte body as SOversellItem, differing in the message
 * number.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SOversellMagicOrbs final : com::net::Message<SOversellMagicOrbs, 13032> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SOversellMagicOrbs::code, "code");
};

}  // namespace game::net::data::s
