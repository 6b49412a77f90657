#pragma once
#include "client/game/net/data/vo/ColiseumRivalMessage.h"

namespace game::net::data::vo {

// One rival unit of the old arena: the layout of ColiseumRivalMessage.
using RivalMessage = ColiseumRivalMessage;

}  // namespace game::net::data::vo
