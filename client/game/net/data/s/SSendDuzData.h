/*
 * Lays out message 11015 as a list of duzData records, so one push can report several functions
 * together.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/duzData.h"

namespace game::net::data::s {

// Push: the function-unlock states.
struct SSendDuzData final : com::net::Message<SSendDuzData, 11015> {
    wire::list<Ptr<vo::duzData>> list;
    static constexpr auto fields = wire::fields(&SSendDuzData::list, "list");
};

}  // namespace game::net::data::s
