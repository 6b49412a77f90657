/*
 * Request 33024 has an empty field list and needs no input.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CColiseumChance final : com::net::Message<CColiseumChance, 33024> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
