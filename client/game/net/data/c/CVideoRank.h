#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CVideoRank final : com::net::Message<CVideoRank, 34010> {
    wire::i32 tollgateid;
    static constexpr auto fields = wire::fields(&CVideoRank::tollgateid, "tollgateid");
};

}  // namespace game::net::data::c
