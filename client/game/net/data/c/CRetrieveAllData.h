#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CRetrieveAllData final : com::net::Message<CRetrieveAllData, 11104> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
