/*
 * Lays out message 29010 so that the type, the player's own value and lev come first and stay
 * outside the RankInfo list, which holds the ranking rows.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RankInfo.h"

namespace game::net::data::s {

struct SRankList final : com::net::Message<SRankList, 29010> {
    wire::u8 type;
    wire::i32 num;  // the player's own value
    wire::u8 lev;
    wire::list<Ptr<vo::RankInfo>> ranks;
    static constexpr auto fields = wire::fields(&SRankList::type, "type", &SRankList::num, "num",
                                                &SRankList::lev, "lev", &SRankList::ranks, "ranks");
};

}  // namespace game::net::data::s
