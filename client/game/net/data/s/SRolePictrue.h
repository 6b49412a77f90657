/*
 * Lays out message 13064 as one byte, code; no picture id comes with it.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SRolePictrue final : com::net::Message<SRolePictrue, 13064> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SRolePictrue::code, "code");
};

}  // namespace game::net::data::s
