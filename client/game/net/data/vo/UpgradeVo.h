#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// Experience result of one of the player's units.
struct UpgradeVo final : com::net::ValueObject<UpgradeVo> {
    wire::i32 id;  // seat of the player's unit
    wire::u8 level;
    wire::i32 exp;  // within the level
    static constexpr auto fields =
        wire::fields(&UpgradeVo::id, "id", &UpgradeVo::level, "level", &UpgradeVo::exp, "exp");
};

}  // namespace game::net::data::vo
