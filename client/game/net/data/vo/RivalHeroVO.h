#pragma once
#include "client/game/net/data/vo/HeroVO.h"

namespace game::net::data::vo {

// A hero of an old-arena rival: the layout of HeroVO.
using RivalHeroVO = HeroVO;

}  // namespace game::net::data::vo
