#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CMailList final : com::net::Message<CMailList, 26005> {
    wire::i32 maxId;  // largest mail id received since login
    static constexpr auto fields = wire::fields(&CMailList::maxId, "maxId");
};

}  // namespace game::net::data::c
