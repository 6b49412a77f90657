#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing handles it.
struct SGetVerifyCode final : com::net::Message<SGetVerifyCode, 11111> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SGetVerifyCode::code, "code");
};

}  // namespace game::net::data::s
