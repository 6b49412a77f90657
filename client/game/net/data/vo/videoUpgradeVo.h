#pragma once
#include "client/game/net/data/vo/UpgradeVo.h"

namespace game::net::data::vo {

// Experience result in a recording: the layout of UpgradeVo.
using videoUpgradeVo = UpgradeVo;

}  // namespace game::net::data::vo
