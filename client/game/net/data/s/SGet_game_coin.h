/*
 * Declares message 11005, one 32-bit amount with no code, named coin as in SGet_game_data.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: coins.
struct SGet_game_coin final : com::net::Message<SGet_game_coin, 11005> {
    wire::i32 coin;
    static constexpr auto fields = wire::fields(&SGet_game_coin::coin, "coin");
};

}  // namespace game::net::data::s
