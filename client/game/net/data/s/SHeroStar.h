/*
 * Declares message 14037, a one-byte code that does not include the new star count.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SHeroStar final : com::net::Message<SHeroStar, 14037> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SHeroStar::code, "code");
};

}  // namespace game::net::data::s
