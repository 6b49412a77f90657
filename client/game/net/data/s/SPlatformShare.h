/*
 * Lays out message 36006 as one byte, code, without the id and num that ShareStateFields adds.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SPlatformShare final : com::net::Message<SPlatformShare, 36006> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SPlatformShare::code, "code");
};

}  // namespace game::net::data::s
