#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Old-arena push; decoded, nothing reacts.
struct SCreate_name final : com::net::Message<SCreate_name, 23001> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SCreate_name::code, "code");
};

}  // namespace game::net::data::s
