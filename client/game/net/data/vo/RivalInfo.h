#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One old-arena rival card.
struct RivalInfo final : com::net::ValueObject<RivalInfo> {
    wire::i32 id;
    std::string name;
    wire::u8 picture;
    wire::u8 beat;  // 1 already beaten
    static constexpr auto fields = wire::fields(&RivalInfo::id, "id", &RivalInfo::name, "name",
                                                &RivalInfo::picture, "picture", &RivalInfo::beat, "beat");
};

}  // namespace game::net::data::vo
