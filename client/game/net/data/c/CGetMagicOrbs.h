#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGetMagicOrbs final : com::net::Message<CGetMagicOrbs, 13022> {
    wire::u8 level;  // draw level 1 to 5
    static constexpr auto fields = wire::fields(&CGetMagicOrbs::level, "level");
};

}  // namespace game::net::data::c
