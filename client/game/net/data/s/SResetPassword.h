#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing handles it.
struct SResetPassword final : com::net::Message<SResetPassword, 11112> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SResetPassword::code, "code");
};

}  // namespace game::net::data::s
