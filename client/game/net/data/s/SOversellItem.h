/*
 * Lays out message 13028, whose body is the single byte code, with no item id.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SOversellItem final : com::net::Message<SOversellItem, 13028> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SOversellItem::code, "code");
};

}  // namespace game::net::data::s
