#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/ShareStateFields.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SWeixinSharePrize final : com::net::Message<SWeixinSharePrize, 25031>, ShareStateFields {};

}  // namespace game::net::data::s
