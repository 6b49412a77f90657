#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/BattleVoFields.h"
#include "client/game/net/data/vo/videoBattleTarget.h"

namespace game::net::data::vo {

// One action of a recording: the layout of BattleVo, its targets videoBattleTarget.
struct videoVo final : com::net::ValueObject<videoVo>, BattleVoFields<videoBattleTarget> {};

}  // namespace game::net::data::vo
