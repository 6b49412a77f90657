#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct COversellItem final : com::net::Message<COversellItem, 13028> {
    wire::u8 tab;
    wire::list<wire::i32> ids;  // owned-item ids
    static constexpr auto fields = wire::fields(&COversellItem::tab, "tab", &COversellItem::ids, "ids");
};

}  // namespace game::net::data::c
