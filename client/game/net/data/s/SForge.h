/*
 * Declares message 13012, a one-byte code followed by a list of forgeDoneIds pointers, so one
 * message can cover several entries.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/forgeDoneIds.h"

namespace game::net::data::s {

struct SForge final : com::net::Message<SForge, 13012> {
    wire::u8 code;
    wire::list<Ptr<vo::forgeDoneIds>> ids;
    static constexpr auto fields = wire::fields(&SForge::code, "code", &SForge::ids, "ids");
};

}  // namespace game::net::data::s
