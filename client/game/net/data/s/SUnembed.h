/*
 * Lays out message 13011 as one byte, code; neither the equipment nor the gem is named.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SUnembed final : com::net::Message<SUnembed, 13011> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SUnembed::code, "code");
};

}  // namespace game::net::data::s
