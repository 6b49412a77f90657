#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/ColiseumRankInfo.h"

namespace game::net::data::s {

struct SColiseumRankInfo final : com::net::Message<SColiseumRankInfo, 33037> {
    wire::i32 rank;                                 // the player's place
    wire::i32 exp;                                  // honour
    wire::u8 level;                                 // arena level
    wire::u8 wars;                                  // fights left
    wire::u8 chance;                                // fights bought
    wire::i32 cd;                                   // cool-down in seconds
    wire::list<Ptr<vo::ColiseumRankInfo>> targets;  // the player's own row included
    static constexpr auto fields = wire::fields(
        &SColiseumRankInfo::rank, "rank", &SColiseumRankInfo::exp, "exp", &SColiseumRankInfo::level, "level",
        &SColiseumRankInfo::wars, "wars", &SColiseumRankInfo::chance, "chance", &SColiseumRankInfo::cd, "cd",
        &SColiseumRankInfo::targets, "targets");
};

}  // namespace game::net::data::s
