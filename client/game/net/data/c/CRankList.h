#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CRankList final : com::net::Message<CRankList, 29010> {
    wire::u8 type;  // 1 stars, 2 money, 3 fight, 4 honour
    static constexpr auto fields = wire::fields(&CRankList::type, "type");
};

}  // namespace game::net::data::c
