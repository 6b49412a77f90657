/*
 * Request 13001 for the player's items; its one field, type, selects which.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CAllgoods final : com::net::Message<CAllgoods, 13001> {
    wire::u8 type;  // 1 all owned items
    static constexpr auto fields = wire::fields(&CAllgoods::type, "type");
};

}  // namespace game::net::data::c
