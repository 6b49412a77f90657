/*
 * Declares message 11007, the stamina and purchase count of SBuy_tired without its code, and with
 * a 32-bit time added at the end.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SGet_tired final : com::net::Message<SGet_tired, 11007> {
    wire::i32 tired;  // stamina
    wire::i16 num;    // stamina purchases made
    wire::i32 time;
    static constexpr auto fields =
        wire::fields(&SGet_tired::tired, "tired", &SGet_tired::num, "num", &SGet_tired::time, "time");
};

}  // namespace game::net::data::s
