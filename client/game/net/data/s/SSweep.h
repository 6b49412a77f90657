/*
 * Lays out message 22030 as a code, the stamina and the sweepResultVOS list; tried is the
 * resulting total, not the amount the sweep used up.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/sweepResultVOS.h"

namespace game::net::data::s {

struct SSweep final : com::net::Message<SSweep, 22030> {
    wire::u8 code;
    wire::i32 tried;  // stamina after the sweep
    wire::list<Ptr<vo::sweepResultVOS>> sweepResult;
    static constexpr auto fields =
        wire::fields(&SSweep::code, "code", &SSweep::tried, "tried", &SSweep::sweepResult, "sweepResult");
};

}  // namespace game::net::data::s
