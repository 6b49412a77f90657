#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: heroes the server removed.
struct SDeletehero final : com::net::Message<SDeletehero, 14015> {
    wire::list<wire::i32> heroes;  // owned hero ids removed
    static constexpr auto fields = wire::fields(&SDeletehero::heroes, "heroes");
};

}  // namespace game::net::data::s
