#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/HeroListFields.h"
#include "client/game/net/data/vo/HeroVO.h"

namespace game::net::data::s {

// Push: every owned hero, while all player data is retrieved.
struct SGet_all_hero final : com::net::Message<SGet_all_hero, 14002>, HeroListFields<vo::HeroVO> {};

}  // namespace game::net::data::s
