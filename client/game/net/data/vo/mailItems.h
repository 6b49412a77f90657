#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One mail attachment.
struct mailItems final : com::net::ValueObject<mailItems> {
    wire::i32 type;    // 0 none, 1 coins, 2 diamonds, 3 lucky stars, 5 a hero, else an item type
    wire::i32 num;     // count; for a hero its type
    wire::i32 custom;  // a hero's quality
    static constexpr auto fields =
        wire::fields(&mailItems::type, "type", &mailItems::num, "num", &mailItems::custom, "custom");
};

}  // namespace game::net::data::vo
