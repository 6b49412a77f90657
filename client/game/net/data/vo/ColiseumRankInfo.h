#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One row of the arena ranking.
struct ColiseumRankInfo final : com::net::ValueObject<ColiseumRankInfo> {
    wire::i32 pos;  // place, from 1
    wire::i32 id;   // arena id
    wire::i32 rid;  // player id
    std::string name;
    wire::u8 picture;  // avatar-table id
    wire::i32 power;
    static constexpr auto fields =
        wire::fields(&ColiseumRankInfo::pos, "pos", &ColiseumRankInfo::id, "id", &ColiseumRankInfo::rid,
                     "rid", &ColiseumRankInfo::name, "name", &ColiseumRankInfo::picture, "picture",
                     &ColiseumRankInfo::power, "power");
};

}  // namespace game::net::data::vo
