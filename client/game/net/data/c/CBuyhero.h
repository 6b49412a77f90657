/*
 * Request 14022 to buy a hero, chosen by offer slot through id.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CBuyhero final : com::net::Message<CBuyhero, 14022> {
    wire::i32 id;  // offer slot
    static constexpr auto fields = wire::fields(&CBuyhero::id, "id");
};

}  // namespace game::net::data::c
