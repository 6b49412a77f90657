#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/s/ColiseumPosesFields.h"

namespace game::net::data::c {

// One entry per placed hero.
struct CColiseumPoses final : com::net::Message<CColiseumPoses, 33050>, s::ColiseumPosesFields {};

}  // namespace game::net::data::c
