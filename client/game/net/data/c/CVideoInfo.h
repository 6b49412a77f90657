#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CVideoInfo final : com::net::Message<CVideoInfo, 34020> {
    wire::i32 tollgateid;
    wire::i32 id;  // position in the SVideoRank reply + 1
    static constexpr auto fields = wire::fields(&CVideoInfo::tollgateid, "tollgateid", &CVideoInfo::id, "id");
};

}  // namespace game::net::data::c
