#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/RivalMessage.h"

namespace game::net::data::s {

struct SArena_RivalFightInfo final : com::net::Message<SArena_RivalFightInfo, 23025> {
    wire::u8 code;
    wire::list<Ptr<vo::RivalMessage>> messege;
    static constexpr auto fields =
        wire::fields(&SArena_RivalFightInfo::code, "code", &SArena_RivalFightInfo::messege, "messege");
};

}  // namespace game::net::data::s
