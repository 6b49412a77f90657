#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/SignStateFields.h"

namespace game::net::data::vo {

// One day of the offset sign-in: the layout of SignState.
struct OffsetState final : com::net::ValueObject<OffsetState>, SignStateFields {};

}  // namespace game::net::data::vo
