/*
 * Lays out message 13021 as the single byte code, with no item or price.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SShop final : com::net::Message<SShop, 13021> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SShop::code, "code");
};

}  // namespace game::net::data::s
