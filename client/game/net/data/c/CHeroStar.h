#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/c/HeroIdFields.h"

namespace game::net::data::c {

// Star rise.
struct CHeroStar final : com::net::Message<CHeroStar, 14037>, HeroIdFields {};

}  // namespace game::net::data::c
