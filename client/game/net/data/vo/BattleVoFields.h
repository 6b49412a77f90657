#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The action layout of BattleVo and videoVo; `Target` is the class of the outcomes.
template <class Target>
struct BattleVoFields {
    wire::u8 bout;                    // turn
    wire::u8 sponsor;                 // seat of the acting unit
    wire::list<wire::i32> buffid;     // the actor's buff set after the action
    wire::list<Ptr<Target>> targets;  // the first is the unit the actor turns to
    wire::i32 skill;                  // 0 = plain action
    static constexpr auto fields = wire::fields(
        &BattleVoFields::bout, "bout", &BattleVoFields::sponsor, "sponsor", &BattleVoFields::buffid, "buffid",
        &BattleVoFields::targets, "targets", &BattleVoFields::skill, "skill");
};

}  // namespace game::net::data::vo
