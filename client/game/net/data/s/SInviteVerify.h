/*
 * Declares message 25040, which has one code byte and carries no further detail about the
 * invitation.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SInviteVerify final : com::net::Message<SInviteVerify, 25040> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SInviteVerify::code, "code");
};

}  // namespace game::net::data::s
