#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/SignStateFields.h"

namespace game::net::data::vo {

// One day of the sign-in.
struct SignState final : com::net::ValueObject<SignState>, SignStateFields {};

}  // namespace game::net::data::vo
