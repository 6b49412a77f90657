#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/AttainInfo.h"

namespace game::net::data::s {

struct SAttain_init final : com::net::Message<SAttain_init, 24006> {
    wire::list<Ptr<vo::AttainInfo>> ids;
    static constexpr auto fields = wire::fields(&SAttain_init::ids, "ids");
};

}  // namespace game::net::data::s
