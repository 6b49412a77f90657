/*
 * Declares message 11004, a single 32-bit amount; SGet_game_data has no honor member, so it is
 * separate from that record.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: honour.
struct SGet_game_honor final : com::net::Message<SGet_game_honor, 11004> {
    wire::i32 honor;
    static constexpr auto fields = wire::fields(&SGet_game_honor::honor, "honor");
};

}  // namespace game::net::data::s
