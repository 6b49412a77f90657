#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One recent wheel prize.
struct RebateRank final : com::net::ValueObject<RebateRank> {
    std::string name;
    wire::i32 reward_id;  // 1 coins, 2 diamonds, 3 the pool, 5 a hero, else an item type
    wire::i32 reward_num;
    static constexpr auto fields = wire::fields(&RebateRank::name, "name", &RebateRank::reward_id,
                                                "reward_id", &RebateRank::reward_num, "reward_num");
};

}  // namespace game::net::data::vo
