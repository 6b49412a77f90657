/*
 * Declares message 33050, a one-byte code only; the line-up itself is carried by
 * SGetColiseumPoses.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SColiseumPoses final : com::net::Message<SColiseumPoses, 33050> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SColiseumPoses::code, "code");
};

}  // namespace game::net::data::s
