#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SPayDouble final : com::net::Message<SPayDouble, 25046> {
    wire::list<wire::i32> doubleids;  // one mark per diamond product, in table order
    static constexpr auto fields = wire::fields(&SPayDouble::doubleids, "doubleids");
};

}  // namespace game::net::data::s
