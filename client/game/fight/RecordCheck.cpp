/*
 * Filters the actions of a battle record down to those that can be played, in their original
 * order. Each action passes the checks for actor, skill and targets in turn; the first failed
 * check drops it with a warning, while a bad target drops only itself. Accepted actions are
 * returned as copies, so the record passed in stays unchanged.
 */
#include "client/game/fight/RecordCheck.h"

#include "client/game/data/SkillData.h"

namespace game::fight {

std::vector<RecordCheck::Action> RecordCheck::clean(const std::vector<Action>& actions,
                                                    const std::function<bool(int)>& hasUnit,
                                                    std::vector<std::string>& warnings) {
    std::vector<Action> out;
    int index = 0;
    for (const auto& a : actions) {
        // Counted before the null check, so the number in a warning is the one-based place in the
        // record, null entries included.
        ++index;
        if (!a) continue;
        const std::string where =
            "action " + std::to_string(index) + " (seat " + std::to_string(a->sponsor) + ")";
        if (!hasUnit(a->sponsor)) {
            warnings.push_back(where + ": no unit on the acting seat; skipped");
            continue;
        }
        // Skill 0 needs no table row and skips both skill checks.
        if (a->skill != 0) {
            auto s = game::data::SkillData::getSkill(a->skill);
            if (!s) {
                warnings.push_back(where + ": unknown skill " + std::to_string(a->skill) + "; skipped");
                continue;
            }
            if (s->skillEffectPosition < 1 || s->skillEffectPosition > 6) {
                warnings.push_back(where + ": skill " + std::to_string(a->skill) + " has effect position " +
                                   std::to_string(s->skillEffectPosition) + "; skipped");
                continue;
            }
        }
        // The copy gets its own target list, but the target records in it are shared with the
        // input.
        auto copy = std::make_shared<game::net::data::vo::BattleVo>(*a);
        copy->targets.clear();
        for (const auto& t : a->targets) {
            // A null target is dropped too and is reported as seat 0.
            if (t && hasUnit(t->id))
                copy->targets.push_back(t);
            else
                warnings.push_back(where + ": no unit on target seat " + std::to_string(t ? int(t->id) : 0) +
                                   "; target dropped");
        }
        // Tested after the filtering: an action with one good target out of two stays, and one
        // that loses both adds two target warnings and this one.
        if (copy->targets.empty()) {
            warnings.push_back(where + ": no target; skipped");
            continue;
        }
        out.push_back(copy);
    }
    return out;
}

}  // namespace game::fight
