#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// The action outcome layout of BattleTarget and videoBattleTarget.
struct BattleTargetFields {
    wire::u8 id;                   // seat of the unit
    wire::i32 hp;                  // hit points after the action
    wire::u8 state;                // bits: 1 critical, 2 dodged, 4 falls and revives, 8 healed
    wire::list<wire::i32> buffid;  // complete buff set after the action
    static constexpr auto fields =
        wire::fields(&BattleTargetFields::id, "id", &BattleTargetFields::hp, "hp", &BattleTargetFields::state,
                     "state", &BattleTargetFields::buffid, "buffid");
};

}  // namespace game::net::data::vo
