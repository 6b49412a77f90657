#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_Fightbonus final : com::net::Message<SArena_Fightbonus, 23017> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SArena_Fightbonus::code, "code");
};

}  // namespace game::net::data::s
