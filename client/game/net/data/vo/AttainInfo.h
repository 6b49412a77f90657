#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One achievement state; the store keeps these and edits them in place.
struct AttainInfo final : com::net::ValueObject<AttainInfo> {
    wire::i32 id;   // achievement row, 0 = end of its chain
    wire::i32 num;  // progress, -1 once claimed
    wire::u8 type;  // 0 in progress, 1 completed, 2 daily
    static constexpr auto fields =
        wire::fields(&AttainInfo::id, "id", &AttainInfo::num, "num", &AttainInfo::type, "type");
};

}  // namespace game::net::data::vo
