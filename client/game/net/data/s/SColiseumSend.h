#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push.
struct SColiseumSend final : com::net::Message<SColiseumSend, 33040> {
    wire::u8 type;  // 1 rows changed, 2 reports changed
    static constexpr auto fields = wire::fields(&SColiseumSend::type, "type");
};

}  // namespace game::net::data::s
