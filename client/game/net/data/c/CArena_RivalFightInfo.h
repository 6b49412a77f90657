#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

// Built only by the old arena loader.
struct CArena_RivalFightInfo final : com::net::Message<CArena_RivalFightInfo, 23025> {
    wire::i32 id;   // rival
    wire::u8 type;  // kind of fight
    static constexpr auto fields =
        wire::fields(&CArena_RivalFightInfo::id, "id", &CArena_RivalFightInfo::type, "type");
};

}  // namespace game::net::data::c
