#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One raid of a sweep.
struct sweepResultVOS final : com::net::ValueObject<sweepResultVOS> {
    wire::i32 nth;                           // raid number
    wire::list<wire::i32> sweepResult;       // reward item types
    wire::list<wire::i32> sweepResultExtra;  // extra reward item types
    static constexpr auto fields =
        wire::fields(&sweepResultVOS::nth, "nth", &sweepResultVOS::sweepResult, "sweepResult",
                     &sweepResultVOS::sweepResultExtra, "sweepResultExtra");
};

}  // namespace game::net::data::vo
