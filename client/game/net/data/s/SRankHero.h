#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/HeroListFields.h"

namespace game::net::data::s {

// Push: the heroes of a ranked player.
struct SRankHero final : com::net::Message<SRankHero, 29020>, HeroListFields {};

}  // namespace game::net::data::s
