#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/PrizeStateFields.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SLoginGetPrize final : com::net::Message<SLoginGetPrize, 25038>, PrizeStateFields {};

}  // namespace game::net::data::s
