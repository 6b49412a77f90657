#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/HeroFields.h"

namespace game::net::data::vo {

// One owned hero.
struct HeroVO final : com::net::ValueObject<HeroVO>, HeroFields {};

}  // namespace game::net::data::vo
