#pragma once
#include "client/game/net/data/vo/HeroVO.h"

namespace game::net::data::vo {

// A hero of a ranked player: the layout of HeroVO.
using rankHeroInfo = HeroVO;

}  // namespace game::net::data::vo
