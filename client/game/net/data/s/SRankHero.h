#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/HeroListFields.h"
#include "client/game/net/data/vo/rankHeroInfo.h"

namespace game::net::data::s {

// Push: the heroes of a ranked player.
struct SRankHero final : com::net::Message<SRankHero, 29020>, HeroListFields<vo::rankHeroInfo> {};

}  // namespace game::net::data::s
