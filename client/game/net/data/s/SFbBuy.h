/*
 * Declares message 22014, which has the gate, num and num2 of SFb in the same widths, but leads
 * with a code and has no time.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; decoded and ignored.
struct SFbBuy final : com::net::Message<SFbBuy, 22014> {
    wire::u8 code;
    wire::i16 gate;
    wire::u8 num;
    wire::u8 num2;
    static constexpr auto fields = wire::fields(&SFbBuy::code, "code", &SFbBuy::gate, "gate", &SFbBuy::num,
                                                "num", &SFbBuy::num2, "num2");
};

}  // namespace game::net::data::s
