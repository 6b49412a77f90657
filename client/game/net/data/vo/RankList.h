#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One old-arena ranking row.
struct RankList final : com::net::ValueObject<RankList> {
    wire::i16 index;
    wire::i32 id;
    std::string name;
    wire::i16 exp;
    wire::i32 fighting;
    static constexpr auto fields =
        wire::fields(&RankList::index, "index", &RankList::id, "id", &RankList::name, "name", &RankList::exp,
                     "exp", &RankList::fighting, "fighting");
};

}  // namespace game::net::data::vo
