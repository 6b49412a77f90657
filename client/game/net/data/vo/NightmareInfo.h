#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The stars of one stage.
struct NightmareInfo final : com::net::ValueObject<NightmareInfo> {
    wire::i16 id;   // stage id
    wire::u8 star;  // star mask, 7 opens nightmare mode
    static constexpr auto fields = wire::fields(&NightmareInfo::id, "id", &NightmareInfo::star, "star");
};

}  // namespace game::net::data::vo
