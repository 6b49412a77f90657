#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_result final : com::net::Message<SArena_result, 23033> {
    wire::i32 gold;
    wire::i32 add_exp;
    wire::u8 lev;
    wire::i32 exp;
    static constexpr auto fields =
        wire::fields(&SArena_result::gold, "gold", &SArena_result::add_exp, "add_exp", &SArena_result::lev,
                     "lev", &SArena_result::exp, "exp");
};

}  // namespace game::net::data::s
