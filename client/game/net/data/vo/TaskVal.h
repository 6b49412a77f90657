#pragma once
#include "client/game/net/data/vo/TaskPlan.h"

namespace game::net::data::vo {

// Progress in a task update: the layout of TaskPlan.
using TaskVal = TaskPlan;

}  // namespace game::net::data::vo
