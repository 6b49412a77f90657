#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The task progress layout of TaskPlan and TaskVal.
struct TaskPlanFields {
    wire::i32 type;    // condition kind
    wire::i32 number;  // count reached
    static constexpr auto fields =
        wire::fields(&TaskPlanFields::type, "type", &TaskPlanFields::number, "number");
};

}  // namespace game::net::data::vo
