#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SAbsorb final : com::net::Message<SAbsorb, 14030> {
    wire::u8 code;
    wire::i32 heroid;
    wire::u8 level;
    wire::i32 exp;
    static constexpr auto fields = wire::fields(&SAbsorb::code, "code", &SAbsorb::heroid, "heroid",
                                                &SAbsorb::level, "level", &SAbsorb::exp, "exp");
};

}  // namespace game::net::data::s
