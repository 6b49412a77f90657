/*
 * Request 13066 works on one stored value: type picks the action, key the entry, and value is
 * filled for a save alone.
 */
#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CClientInfoStore final : com::net::Message<CClientInfoStore, 13066> {
    wire::u8 type;  // 1 save, 2 read, 3 delete
    wire::u8 key;
    std::string value;  // empty for 2 and 3
    static constexpr auto fields = wire::fields(&CClientInfoStore::type, "type", &CClientInfoStore::key,
                                                "key", &CClientInfoStore::value, "value");
};

}  // namespace game::net::data::c
