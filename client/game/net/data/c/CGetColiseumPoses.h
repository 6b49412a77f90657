#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CGetColiseumPoses final : com::net::Message<CGetColiseumPoses, 33051> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::c
