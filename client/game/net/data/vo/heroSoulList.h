#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One soul on the hero-soul wheel.
struct heroSoulList final : com::net::ValueObject<heroSoulList> {
    wire::u8 pos;   // wheel position
    wire::i32 id;   // soul item type, also the hero type
    wire::u8 type;  // 0 on the wheel, 1 drawn
    wire::u8 rare;
    static constexpr auto fields = wire::fields(&heroSoulList::pos, "pos", &heroSoulList::id, "id",
                                                &heroSoulList::type, "type", &heroSoulList::rare, "rare");
};

}  // namespace game::net::data::vo
