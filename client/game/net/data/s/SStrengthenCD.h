#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Names no item: answers the oldest query.
struct SStrengthenCD final : com::net::Message<SStrengthenCD, 13006> {
    wire::u8 code;
    wire::i16 time;  // cool-down in seconds
    static constexpr auto fields = wire::fields(&SStrengthenCD::code, "code", &SStrengthenCD::time, "time");
};

}  // namespace game::net::data::s
