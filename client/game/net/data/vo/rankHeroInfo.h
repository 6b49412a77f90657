#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/HeroFields.h"

namespace game::net::data::vo {

// A hero of a ranked player: the layout of HeroVO.
struct rankHeroInfo final : com::net::ValueObject<rankHeroInfo>, HeroFields {};

}  // namespace game::net::data::vo
