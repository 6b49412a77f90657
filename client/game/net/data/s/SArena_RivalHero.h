#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/HeroListFields.h"
#include "client/game/net/data/vo/RivalHeroVO.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SArena_RivalHero final : com::net::Message<SArena_RivalHero, 23035>,
                                HeroListFields<vo::RivalHeroVO> {};

}  // namespace game::net::data::s
