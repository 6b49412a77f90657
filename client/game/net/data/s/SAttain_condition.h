#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SAttain_condition final : com::net::Message<SAttain_condition, 24008> {
    wire::i32 id;
    static constexpr auto fields = wire::fields(&SAttain_condition::id, "id");
};

}  // namespace game::net::data::s
