/*
 * Declares message 27010, a bare one-byte code; the chat text itself travels in SChat.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SChatSend final : com::net::Message<SChatSend, 27010> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SChatSend::code, "code");
};

}  // namespace game::net::data::s
