#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: the VIP state changed.
struct SVipSend final : com::net::Message<SVipSend, 35001> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SVipSend::code, "code");
};

}  // namespace game::net::data::s
