#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/HeroFields.h"

namespace game::net::data::vo {

// A hero of an old-arena rival: the layout of HeroVO.
struct RivalHeroVO final : com::net::ValueObject<RivalHeroVO>, HeroFields {};

}  // namespace game::net::data::vo
