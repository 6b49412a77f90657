#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CDeleteMail final : com::net::Message<CDeleteMail, 26015> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&CDeleteMail::id, "id");
};

}  // namespace game::net::data::c
