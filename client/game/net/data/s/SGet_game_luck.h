/*
 * Declares message 11008, a single 32-bit count named luck here, while SGet_game_data calls its
 * lucky stars lucknum.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: lucky stars.
struct SGet_game_luck final : com::net::Message<SGet_game_luck, 11008> {
    wire::i32 luck;
    static constexpr auto fields = wire::fields(&SGet_game_luck::luck, "luck");
};

}  // namespace game::net::data::s
