/*
 * Declares message 13042, shaped like SLuck_rank and also naming its list recent, but with
 * RebateRank entries.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RebateRank.h"

namespace game::net::data::s {

struct SLuck_rebate final : com::net::Message<SLuck_rebate, 13042> {
    wire::list<Ptr<vo::RebateRank>> recent;
    static constexpr auto fields = wire::fields(&SLuck_rebate::recent, "recent");
};

}  // namespace game::net::data::s
