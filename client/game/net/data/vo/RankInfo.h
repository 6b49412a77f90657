#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One row of a ranking.
struct RankInfo final : com::net::ValueObject<RankInfo> {
    wire::i32 index;  // place, from 1
    wire::i32 attr;   // ranked value
    wire::i32 id;     // player id
    std::string name;
    wire::u8 picture;  // avatar picture number
    wire::i32 custom;  // not read
    static constexpr auto fields =
        wire::fields(&RankInfo::index, "index", &RankInfo::attr, "attr", &RankInfo::id, "id", &RankInfo::name,
                     "name", &RankInfo::picture, "picture", &RankInfo::custom, "custom");
};

}  // namespace game::net::data::vo
