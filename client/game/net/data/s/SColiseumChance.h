/*
 * Declares message 33024, a code with two counts; wars is 32 bits here but 8 bits in
 * SColiseumRankInfo, so the two are not interchangeable.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SColiseumChance final : com::net::Message<SColiseumChance, 33024> {
    wire::u8 code;
    wire::u8 num;    // not read
    wire::i32 wars;  // fights left
    static constexpr auto fields = wire::fields(&SColiseumChance::code, "code", &SColiseumChance::num, "num",
                                                &SColiseumChance::wars, "wars");
};

}  // namespace game::net::data::s
