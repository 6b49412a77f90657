#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/BattleTarget.h"

namespace game::net::data::vo {

// One action of the battle record.
struct BattleVo final : com::net::ValueObject<BattleVo> {
    wire::u8 bout;                          // turn
    wire::u8 sponsor;                       // seat of the acting unit
    wire::list<wire::i32> buffid;           // the actor's buff set after the action
    wire::list<Ptr<BattleTarget>> targets;  // the first is the unit the actor turns to
    wire::i32 skill;                        // 0 = plain action
    static constexpr auto fields =
        wire::fields(&BattleVo::bout, "bout", &BattleVo::sponsor, "sponsor", &BattleVo::buffid, "buffid",
                     &BattleVo::targets, "targets", &BattleVo::skill, "skill");
};

}  // namespace game::net::data::vo
