#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/forgeIds.h"

namespace game::net::data::c {

struct CForge final : com::net::Message<CForge, 13012> {
    wire::list<Ptr<vo::forgeIds>> ids;
    static constexpr auto fields = wire::fields(&CForge::ids, "ids");
};

}  // namespace game::net::data::c
