/*
 * Declares message 33012, which holds a single one-byte code and no updated counts.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SColiseumBuy final : com::net::Message<SColiseumBuy, 33012> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SColiseumBuy::code, "code");
};

}  // namespace game::net::data::s
