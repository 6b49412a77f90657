#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing handles it.
struct SMatchUser final : com::net::Message<SMatchUser, 11103> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SMatchUser::code, "code");
};

}  // namespace game::net::data::s
