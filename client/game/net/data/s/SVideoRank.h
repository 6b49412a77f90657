/*
 * Lays out message 34010 as one list of videoRankList records, with no separate entry for the
 * player's own place.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/videoRankList.h"

namespace game::net::data::s {

struct SVideoRank final : com::net::Message<SVideoRank, 34010> {
    wire::list<Ptr<vo::videoRankList>> videoRankInfo;
    static constexpr auto fields = wire::fields(&SVideoRank::videoRankInfo, "videoRankInfo");
};

}  // namespace game::net::data::s
