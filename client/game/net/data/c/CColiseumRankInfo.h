/*
 * Request 33037 asks for coliseum ranking information and has no parameters.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CColiseumRankInfo final : com::net::Message<CColiseumRankInfo, 33037> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
