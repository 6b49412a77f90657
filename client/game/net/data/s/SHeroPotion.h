/*
 * Declares message 14036, a code with the level and a 32-bit exp; level is an absolute value, not
 * the number of levels gained.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SHeroPotion final : com::net::Message<SHeroPotion, 14036> {
    wire::u8 code;
    wire::u8 level;  // hero level after the use
    wire::i32 exp;
    static constexpr auto fields =
        wire::fields(&SHeroPotion::code, "code", &SHeroPotion::level, "level", &SHeroPotion::exp, "exp");
};

}  // namespace game::net::data::s
