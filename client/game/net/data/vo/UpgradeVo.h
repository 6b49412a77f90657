#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/UpgradeFields.h"

namespace game::net::data::vo {

// Experience result of one of the player's units.
struct UpgradeVo final : com::net::ValueObject<UpgradeVo>, UpgradeFields {};

}  // namespace game::net::data::vo
