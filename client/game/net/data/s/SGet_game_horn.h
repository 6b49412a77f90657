/*
 * Declares message 11009, a single 32-bit count that has the name and width of horn in
 * SGet_game_data.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: chat horns.
struct SGet_game_horn final : com::net::Message<SGet_game_horn, 11009> {
    wire::i32 horn;
    static constexpr auto fields = wire::fields(&SGet_game_horn::horn, "horn");
};

}  // namespace game::net::data::s
