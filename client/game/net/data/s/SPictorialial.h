/*
 * Lays out message 13062 as one list of Pictorial records, registered under the key herose exactly
 * as the member is spelled.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/Pictorial.h"

namespace game::net::data::s {

struct SPictorialial final : com::net::Message<SPictorialial, 13062> {
    wire::list<Ptr<vo::Pictorial>> herose;  // hero types ever obtained
    static constexpr auto fields = wire::fields(&SPictorialial::herose, "herose");
};

}  // namespace game::net::data::s
