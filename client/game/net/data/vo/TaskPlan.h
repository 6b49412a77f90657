#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The progress of one task condition.
struct TaskPlan final : com::net::ValueObject<TaskPlan> {
    wire::i32 type;    // condition kind
    wire::i32 number;  // count reached
    static constexpr auto fields = wire::fields(&TaskPlan::type, "type", &TaskPlan::number, "number");
};

}  // namespace game::net::data::vo
