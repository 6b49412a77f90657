#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CHeroPotion final : com::net::Message<CHeroPotion, 14036> {
    wire::i32 id;    // owned hero id
    wire::i32 mats;  // owned experience item id
    static constexpr auto fields = wire::fields(&CHeroPotion::id, "id", &CHeroPotion::mats, "mats");
};

}  // namespace game::net::data::c
