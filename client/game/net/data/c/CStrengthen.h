#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CStrengthen final : com::net::Message<CStrengthen, 13005> {
    wire::i32 equid;
    wire::i32 enId1;  // stone item types by slot, 0 = empty
    wire::i32 enId2;
    wire::i32 enId3;
    wire::u8 pay;  // 1 pays to skip the cool-down
    static constexpr auto fields =
        wire::fields(&CStrengthen::equid, "equid", &CStrengthen::enId1, "enId1", &CStrengthen::enId2, "enId2",
                     &CStrengthen::enId3, "enId3", &CStrengthen::pay, "pay");
};

}  // namespace game::net::data::c
