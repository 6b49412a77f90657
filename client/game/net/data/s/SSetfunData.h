/*
 * Lays out message 11014 as the single byte code; SSendDuzData is what carries the unlock states.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SSetfunData final : com::net::Message<SSetfunData, 11014> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SSetfunData::code, "code");
};

}  // namespace game::net::data::s
