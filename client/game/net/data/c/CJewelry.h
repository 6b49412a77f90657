#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CJewelry final : com::net::Message<CJewelry, 13025> {
    wire::i32 id;               // the orb that grows
    wire::list<wire::i32> ids;  // the orbs it swallows
    static constexpr auto fields = wire::fields(&CJewelry::id, "id", &CJewelry::ids, "ids");
};

}  // namespace game::net::data::c
