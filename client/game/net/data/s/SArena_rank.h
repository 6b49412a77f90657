#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RankList.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_rank final : com::net::Message<SArena_rank, 23016> {
    wire::list<Ptr<vo::RankList>> lists;
    static constexpr auto fields = wire::fields(&SArena_rank::lists, "lists");
};

}  // namespace game::net::data::s
