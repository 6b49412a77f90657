/*
 * Declares message 33001, made of a single one-byte code that fields lists by name.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SColiseumRegister final : com::net::Message<SColiseumRegister, 33001> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SColiseumRegister::code, "code");
};

}  // namespace game::net::data::s
