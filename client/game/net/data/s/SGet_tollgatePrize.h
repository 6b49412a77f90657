/*
 * Declares message 13059, three separate bytes; id already points at the gift that follows, so it
 * must not be read as the one just taken.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SGet_tollgatePrize final : com::net::Message<SGet_tollgatePrize, 13059> {
    wire::u8 code;
    wire::u8 id;  // next gift
    wire::u8 type;
    static constexpr auto fields = wire::fields(&SGet_tollgatePrize::code, "code", &SGet_tollgatePrize::id,
                                                "id", &SGet_tollgatePrize::type, "type");
};

}  // namespace game::net::data::s
