#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

// The hero request layout of CPurge and CHeroStar.
struct HeroIdFields {
    wire::i32 heroid;  // owned hero id
    static constexpr auto fields = wire::fields(&HeroIdFields::heroid, "heroid");
};

}  // namespace game::net::data::c
