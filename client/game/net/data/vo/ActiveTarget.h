/*
 * Lays out a record of one 32-bit id followed by two strings, so its size varies with the length
 * of both names.
 */
#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One old-arena bonus entry.
struct ActiveTarget final : com::net::ValueObject<ActiveTarget> {
    wire::i32 id;
    std::string name1;
    std::string name2;
    static constexpr auto fields =
        wire::fields(&ActiveTarget::id, "id", &ActiveTarget::name1, "name1", &ActiveTarget::name2, "name2");
};

}  // namespace game::net::data::vo
