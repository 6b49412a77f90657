/*
 * Request 33014 for the coliseum reports, with no fields to fill.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CColiseumReport final : com::net::Message<CColiseumReport, 33014> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
