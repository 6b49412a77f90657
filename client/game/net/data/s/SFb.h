/*
 * Declares message 22010, four numbers of mixed width: a 16-bit gate, a 32-bit time and two
 * separate one-byte counts.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; decoded and ignored.
struct SFb final : com::net::Message<SFb, 22010> {
    wire::i16 gate;
    wire::u8 num;
    wire::i32 time;
    wire::u8 num2;
    static constexpr auto fields =
        wire::fields(&SFb::gate, "gate", &SFb::num, "num", &SFb::time, "time", &SFb::num2, "num2");
};

}  // namespace game::net::data::s
