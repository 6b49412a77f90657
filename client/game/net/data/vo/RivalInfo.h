#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RivalInfoFields.h"

namespace game::net::data::vo {

// One old-arena rival card.
struct RivalInfo final : com::net::ValueObject<RivalInfo>, RivalInfoFields {};

}  // namespace game::net::data::vo
