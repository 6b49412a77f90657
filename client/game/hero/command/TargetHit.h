#pragma once
#include <functional>

#include "client/game/hero/command/Command.h"
#include "client/game/net/data/vo/BattleTarget.h"

namespace game::hero::command {

// What plain attacks and skills do with one target record: dodge, fall-and-revive, HP set, damage (with
// the critical shake), buffs; the hurt, death and revival go on the target's queue.
class TargetHit {
public:
    using Record = engine::Ptr<game::net::data::vo::BattleTarget>;

    // Returns true when the hit has landed now (the driver may go on); a fall-and-revive lands when its
    // revival is done, which calls `revived`. `skill`: damage only reaches the other side.
    static bool apply(const engine::Ptr<Hero>& sponsor, const Command::Action& action, const Record& record,
                      bool skill, std::function<void()> revived);
    // The actor tells the driver that the action's hit has landed.
    static void tell(const engine::Ptr<Hero>& sponsor, const Command::Action& action);
    static engine::Ptr<Hero> unit(int seat);
    static void traceHit(const Hero& target, int state);
};

}  // namespace game::hero::command
