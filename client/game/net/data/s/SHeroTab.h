#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/CodeCountFields.h"

namespace game::net::data::s {

// num: hero slots owned after the purchase.
struct SHeroTab final : com::net::Message<SHeroTab, 14032>, CodeCountFields {};

}  // namespace game::net::data::s
