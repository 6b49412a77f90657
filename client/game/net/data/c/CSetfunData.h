#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CSetfunData final : com::net::Message<CSetfunData, 11014> {
    wire::u8 id;     // function-unlock id
    wire::u8 value;  // its new state
    static constexpr auto fields = wire::fields(&CSetfunData::id, "id", &CSetfunData::value, "value");
};

}  // namespace game::net::data::c
