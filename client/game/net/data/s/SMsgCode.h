#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: a system code.
struct SMsgCode final : com::net::Message<SMsgCode, 10001> {
    wire::u8 type;
    wire::i32 code;  // system code
    static constexpr auto fields = wire::fields(&SMsgCode::type, "type", &SMsgCode::code, "code");
};

}  // namespace game::net::data::s
