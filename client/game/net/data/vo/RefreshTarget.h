#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RivalInfoFields.h"

namespace game::net::data::vo {

// One rival card of a refresh: the layout of RivalInfo.
struct RefreshTarget final : com::net::ValueObject<RefreshTarget>, RivalInfoFields {};

}  // namespace game::net::data::vo
