/*
 * Declares message 13045, a one-byte set id with two 32-bit amounts; despite its plural name,
 * values is one number, not a list.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SLuckInitInfo final : com::net::Message<SLuckInitInfo, 13045> {
    wire::u8 id;  // prize set
    wire::i32 luck;
    wire::i32 values;  // diamond pool
    static constexpr auto fields = wire::fields(&SLuckInitInfo::id, "id", &SLuckInitInfo::luck, "luck",
                                                &SLuckInitInfo::values, "values");
};

}  // namespace game::net::data::s
