/*
 * Declares message 36004, a one-byte code that does not name the task concerned.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SGetTask final : com::net::Message<SGetTask, 36004> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SGetTask::code, "code");
};

}  // namespace game::net::data::s
