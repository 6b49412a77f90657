#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RivalInfo.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_rivalInfo final : com::net::Message<SArena_rivalInfo, 23015> {
    wire::u8 number;
    wire::i32 cd;
    wire::u8 chance;
    wire::u8 team1;
    wire::u8 team2;
    wire::list<Ptr<vo::RivalInfo>> targets;
    static constexpr auto fields =
        wire::fields(&SArena_rivalInfo::number, "number", &SArena_rivalInfo::cd, "cd",
                     &SArena_rivalInfo::chance, "chance", &SArena_rivalInfo::team1, "team1",
                     &SArena_rivalInfo::team2, "team2", &SArena_rivalInfo::targets, "targets");
};

}  // namespace game::net::data::s
