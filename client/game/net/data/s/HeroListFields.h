#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// One list of hero records (SGet_all_hero, SArena_RivalHero, SRankHero); `Hero` is the element class.
template <class Hero>
struct HeroListFields {
    wire::list<Ptr<Hero>> heroes;
    static constexpr auto fields = wire::fields(&HeroListFields::heroes, "heroes");
};

}  // namespace game::net::data::s
