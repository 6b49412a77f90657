#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CSetGrowth final : com::net::Message<CSetGrowth, 11010> {
    wire::u8 growth;  // the guide's server step + 1
    static constexpr auto fields = wire::fields(&CSetGrowth::growth, "growth");
};

}  // namespace game::net::data::c
