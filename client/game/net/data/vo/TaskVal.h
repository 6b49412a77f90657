#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/TaskPlanFields.h"

namespace game::net::data::vo {

// One progress update of a task condition: the layout of TaskPlan.
struct TaskVal final : com::net::ValueObject<TaskVal>, TaskPlanFields {};

}  // namespace game::net::data::vo
