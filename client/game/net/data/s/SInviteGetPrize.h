#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/PrizeStateFields.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SInviteGetPrize final : com::net::Message<SInviteGetPrize, 25034>, PrizeStateFields {};

}  // namespace game::net::data::s
