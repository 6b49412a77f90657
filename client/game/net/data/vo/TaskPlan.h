#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/TaskPlanFields.h"

namespace game::net::data::vo {

// The progress of one task condition.
struct TaskPlan final : com::net::ValueObject<TaskPlan>, TaskPlanFields {};

}  // namespace game::net::data::vo
