/*
 * Declares message 25004, a one-byte code followed by a list of FestItem pointers, both named in
 * the fields table.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/FestItem.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SBuyFest final : com::net::Message<SBuyFest, 25004> {
    wire::u8 code;
    wire::list<Ptr<vo::FestItem>> items;
    static constexpr auto fields = wire::fields(&SBuyFest::code, "code", &SBuyFest::items, "items");
};

}  // namespace game::net::data::s
