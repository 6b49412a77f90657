#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One recipe to forge.
struct forgeIds final : com::net::ValueObject<forgeIds> {
    wire::i32 id;  // forge recipe, also the item type it makes
    static constexpr auto fields = wire::fields(&forgeIds::id, "id");
};

}  // namespace game::net::data::vo
