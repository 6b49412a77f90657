#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/HeroVO.h"

namespace game::net::data::s {

// One list of hero records: SGet_all_hero, SArena_RivalHero, SRankHero.
struct HeroListFields {
    wire::list<Ptr<vo::HeroVO>> heroes;
    static constexpr auto fields = wire::fields(&HeroListFields::heroes, "heroes");
};

}  // namespace game::net::data::s
