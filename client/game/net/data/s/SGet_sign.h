/*
 * Declares message 13056, two separate bytes, code and state, each with its own entry in fields.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SGet_sign final : com::net::Message<SGet_sign, 13056> {
    wire::u8 code;
    wire::u8 state;
    static constexpr auto fields = wire::fields(&SGet_sign::code, "code", &SGet_sign::state, "state");
};

}  // namespace game::net::data::s
