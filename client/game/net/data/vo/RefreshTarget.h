#pragma once
#include "client/game/net/data/vo/RivalInfo.h"

namespace game::net::data::vo {

// A refreshed rival card: the layout of RivalInfo.
using RefreshTarget = RivalInfo;

}  // namespace game::net::data::vo
