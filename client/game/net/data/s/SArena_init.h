#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_init final : com::net::Message<SArena_init, 23004> {
    wire::i32 rank;
    wire::i32 point;
    wire::i32 honor;
    wire::u8 level;
    static constexpr auto fields = wire::fields(&SArena_init::rank, "rank", &SArena_init::point, "point",
                                                &SArena_init::honor, "honor", &SArena_init::level, "level");
};

}  // namespace game::net::data::s
