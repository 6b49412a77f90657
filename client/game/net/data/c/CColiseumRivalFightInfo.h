#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CColiseumRivalFightInfo final : com::net::Message<CColiseumRivalFightInfo, 33025> {
    static constexpr std::int32_t TYPE_PVP = 1;    // a challenge from a ranking row
    static constexpr std::int32_t TYPE_FIGHT = 2;  // a revenge from a report
    wire::i32 id;                                  // rival's arena id
    wire::u8 type;                                 // 1 challenge, 2 revenge
    wire::i32 index;                               // the row's pos for a challenge, else 0
    static constexpr auto fields =
        wire::fields(&CColiseumRivalFightInfo::id, "id", &CColiseumRivalFightInfo::type, "type",
                     &CColiseumRivalFightInfo::index, "index");
};

}  // namespace game::net::data::c
