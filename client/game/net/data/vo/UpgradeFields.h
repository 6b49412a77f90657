#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The experience result layout of UpgradeVo and videoUpgradeVo.
struct UpgradeFields {
    wire::i32 id;  // seat of the player's unit
    wire::u8 level;
    wire::i32 exp;  // within the level
    static constexpr auto fields =
        wire::fields(&UpgradeFields::id, "id", &UpgradeFields::level, "level", &UpgradeFields::exp, "exp");
};

}  // namespace game::net::data::vo
