#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RefreshTarget.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_refresh final : com::net::Message<SArena_refresh, 23022> {
    wire::u8 code;
    wire::i32 time;
    wire::u8 team1;
    wire::u8 team2;
    wire::list<Ptr<vo::RefreshTarget>> targets;
    static constexpr auto fields =
        wire::fields(&SArena_refresh::code, "code", &SArena_refresh::time, "time", &SArena_refresh::team1,
                     "team1", &SArena_refresh::team2, "team2", &SArena_refresh::targets, "targets");
};

}  // namespace game::net::data::s
