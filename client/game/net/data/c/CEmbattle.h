#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/HeroPosition.h"

namespace game::net::data::c {

struct CEmbattle final : com::net::Message<CEmbattle, 14001> {
    wire::list<Ptr<vo::HeroPosition>> heroes;
    static constexpr auto fields = wire::fields(&CEmbattle::heroes, "heroes");
};

}  // namespace game::net::data::c
