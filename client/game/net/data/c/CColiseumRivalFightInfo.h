#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CColiseumRivalFightInfo final : com::net::Message<CColiseumRivalFightInfo, 33025> {
    wire::i32 id;     // rival's arena id
    wire::u8 type;    // 1 challenge, 2 revenge
    wire::i32 index;  // the row's pos for a challenge, else 0
    static constexpr auto fields =
        wire::fields(&CColiseumRivalFightInfo::id, "id", &CColiseumRivalFightInfo::type, "type",
                     &CColiseumRivalFightInfo::index, "index");
};

}  // namespace game::net::data::c
