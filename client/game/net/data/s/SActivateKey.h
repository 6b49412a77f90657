#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SActivateKey final : com::net::Message<SActivateKey, 25044> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SActivateKey::code, "code");
};

}  // namespace game::net::data::s
