/*
 * Declares message 11027, a result code with the stamina and purchase count, in the same widths
 * that SGet_tired uses for them.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SBuy_tired final : com::net::Message<SBuy_tired, 11027> {
    wire::u8 code;
    wire::i32 tired;  // stamina
    wire::i16 num;    // stamina purchases made
    static constexpr auto fields =
        wire::fields(&SBuy_tired::code, "code", &SBuy_tired::tired, "tired", &SBuy_tired::num, "num");
};

}  // namespace game::net::data::s
