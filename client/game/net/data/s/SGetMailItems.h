/*
 * Declares message 26010, a one-byte code that carries no list of the items.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SGetMailItems final : com::net::Message<SGetMailItems, 26010> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SGetMailItems::code, "code");
};

}  // namespace game::net::data::s
