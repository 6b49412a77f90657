/*
 * Declares message 23029, a one-byte code with two 32-bit amounts and a 16-bit point, each bound
 * in fields to the name of its member.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SCombat_box final : com::net::Message<SCombat_box, 23029> {
    wire::u8 code;
    wire::i32 gold;
    wire::i32 honor;
    wire::i16 point;
    static constexpr auto fields = wire::fields(&SCombat_box::code, "code", &SCombat_box::gold, "gold",
                                                &SCombat_box::honor, "honor", &SCombat_box::point, "point");
};

}  // namespace game::net::data::s
