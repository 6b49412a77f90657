#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CBattle final : com::net::Message<CBattle, 22002> {
    wire::u8 type;                // 1 main line, 2 dungeon, 3 arena, 5 nightmare
    wire::i16 currentCheckPoint;  // stage id, or the arena opponent's id
    wire::u8 pos;                 // 2 for a dungeon stage
    static constexpr auto fields = wire::fields(&CBattle::type, "type", &CBattle::currentCheckPoint,
                                                "currentCheckPoint", &CBattle::pos, "pos");
};

}  // namespace game::net::data::c
