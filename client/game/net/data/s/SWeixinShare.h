#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/ShareStateFields.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SWeixinShare final : com::net::Message<SWeixinShare, 25030>, ShareStateFields {};

}  // namespace game::net::data::s
