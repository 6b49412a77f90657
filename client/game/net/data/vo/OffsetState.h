#pragma once
#include "client/game/net/data/vo/SignState.h"

namespace game::net::data::vo {

// One day of the offset sign-in push: the layout of SignState.
using OffsetState = SignState;

}  // namespace game::net::data::vo
