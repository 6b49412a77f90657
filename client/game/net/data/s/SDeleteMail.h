/*
 * Declares message 26015, a one-byte code that does not say which mail it concerns.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SDeleteMail final : com::net::Message<SDeleteMail, 26015> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SDeleteMail::code, "code");
};

}  // namespace game::net::data::s
