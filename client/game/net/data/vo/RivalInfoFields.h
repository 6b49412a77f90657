#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The rival card layout of RivalInfo and RefreshTarget.
struct RivalInfoFields {
    wire::i32 id;
    std::string name;
    wire::u8 picture;
    wire::u8 beat;  // 1 already beaten
    static constexpr auto fields =
        wire::fields(&RivalInfoFields::id, "id", &RivalInfoFields::name, "name", &RivalInfoFields::picture,
                     "picture", &RivalInfoFields::beat, "beat");
};

}  // namespace game::net::data::vo
