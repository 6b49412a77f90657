/*
 * Declares message 14034, a one-byte code only; the removed hero ids are carried by SDeletehero.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SHeroDismissal final : com::net::Message<SHeroDismissal, 14034> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SHeroDismissal::code, "code");
};

}  // namespace game::net::data::s
