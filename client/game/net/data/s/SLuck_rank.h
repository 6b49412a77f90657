/*
 * Declares message 13044, whose only member is a list of LuckRank pointers, with no code beside
 * it.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/LuckRank.h"

namespace game::net::data::s {

struct SLuck_rank final : com::net::Message<SLuck_rank, 13044> {
    wire::list<Ptr<vo::LuckRank>> recent;
    static constexpr auto fields = wire::fields(&SLuck_rank::recent, "recent");
};

}  // namespace game::net::data::s
