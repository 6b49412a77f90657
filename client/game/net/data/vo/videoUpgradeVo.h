#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/UpgradeFields.h"

namespace game::net::data::vo {

// Experience result of a recording: the layout of UpgradeVo.
struct videoUpgradeVo final : com::net::ValueObject<videoUpgradeVo>, UpgradeFields {};

}  // namespace game::net::data::vo
