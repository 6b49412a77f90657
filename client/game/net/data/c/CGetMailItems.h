#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGetMailItems final : com::net::Message<CGetMailItems, 26010> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&CGetMailItems::id, "id");
};

}  // namespace game::net::data::c
