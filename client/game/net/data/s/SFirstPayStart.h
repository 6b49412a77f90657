#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SFirstPayStart final : com::net::Message<SFirstPayStart, 25032> {
    wire::u8 code;  // 0 recharged, gift not taken; 1 no recharge; 2 taken
    static constexpr auto fields = wire::fields(&SFirstPayStart::code, "code");
};

}  // namespace game::net::data::s
