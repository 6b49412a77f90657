/*
 * Declares message 10011, which consists of one code byte named in fields.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SDiamondshop final : com::net::Message<SDiamondshop, 10011> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SDiamondshop::code, "code");
};

}  // namespace game::net::data::s
