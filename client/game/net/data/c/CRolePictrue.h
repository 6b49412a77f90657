#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CRolePictrue final : com::net::Message<CRolePictrue, 13064> {
    wire::u8 id;  // avatar row
    static constexpr auto fields = wire::fields(&CRolePictrue::id, "id");
};

}  // namespace game::net::data::c
