#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_buy final : com::net::Message<SArena_buy, 23012> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SArena_buy::code, "code");
};

}  // namespace game::net::data::s
