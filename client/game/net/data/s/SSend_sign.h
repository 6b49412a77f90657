#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: the sign-in reward state.
struct SSend_sign final : com::net::Message<SSend_sign, 13051> {
    wire::u8 code;  // 1 a day can be claimed
    static constexpr auto fields = wire::fields(&SSend_sign::code, "code");
};

}  // namespace game::net::data::s
