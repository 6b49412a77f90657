#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/c/HeroIdFields.h"

namespace game::net::data::c {

// Quality advance.
struct CPurge final : com::net::Message<CPurge, 14010>, HeroIdFields {};

}  // namespace game::net::data::c
