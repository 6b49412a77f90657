/*
 * Lays out message 23028 as nine bytes: code at offset 0, gold from 1 and honor from 5.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SRank_box final : com::net::Message<SRank_box, 23028> {
    wire::u8 code;
    wire::i32 gold;
    wire::i32 honor;
    static constexpr auto fields =
        wire::fields(&SRank_box::code, "code", &SRank_box::gold, "gold", &SRank_box::honor, "honor");
};

}  // namespace game::net::data::s
