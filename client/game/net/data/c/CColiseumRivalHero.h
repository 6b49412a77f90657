#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CColiseumRivalHero final : com::net::Message<CColiseumRivalHero, 33035> {
    wire::i32 id;  // the rival's player id
    static constexpr auto fields = wire::fields(&CColiseumRivalHero::id, "id");
};

}  // namespace game::net::data::c
