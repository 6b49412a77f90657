#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CStrengthenCD final : com::net::Message<CStrengthenCD, 13006> {
    wire::i32 equid;
    static constexpr auto fields = wire::fields(&CStrengthenCD::equid, "equid");
};

}  // namespace game::net::data::c
