/*
 * Declares message 10010, a single byte in which zero is the success value.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// 0 submitted, 1 refused.
struct SFeedback final : com::net::Message<SFeedback, 10010> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SFeedback::code, "code");
};

}  // namespace game::net::data::s
