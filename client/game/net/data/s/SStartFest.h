/*
 * Lays out message 25001 as a list of FestIds records, each wrapping a one-byte id, rather than a
 * list of plain bytes.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/FestIds.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SStartFest final : com::net::Message<SStartFest, 25001> {
    wire::list<Ptr<vo::FestIds>> ids;
    static constexpr auto fields = wire::fields(&SStartFest::ids, "ids");
};

}  // namespace game::net::data::s
