/*
 * Declares message 11006, one 32-bit amount with no code, under the same name as in
 * SGet_game_data.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: diamonds.
struct SGet_game_diamond final : com::net::Message<SGet_game_diamond, 11006> {
    wire::i32 diamond;
    static constexpr auto fields = wire::fields(&SGet_game_diamond::diamond, "diamond");
};

}  // namespace game::net::data::s
