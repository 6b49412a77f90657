#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One row of the lucky-star rich list.
struct LuckRank final : com::net::ValueObject<LuckRank> {
    std::string name;
    wire::i32 values;
    wire::i32 sum;
    static constexpr auto fields =
        wire::fields(&LuckRank::name, "name", &LuckRank::values, "values", &LuckRank::sum, "sum");
};

}  // namespace game::net::data::vo
