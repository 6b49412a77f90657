#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// The orb level layout of SJewelry and SJewelryequ.
struct OrbLevelFields {
    wire::u8 code;
    wire::i32 level;
    wire::i32 exp;
    static constexpr auto fields = wire::fields(&OrbLevelFields::code, "code", &OrbLevelFields::level,
                                                "level", &OrbLevelFields::exp, "exp");
};

}  // namespace game::net::data::s
