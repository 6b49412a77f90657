#pragma once
#include <memory>

#include "client/game/data/SkillData.h"
#include "client/game/net/data/vo/BattleVo.h"
#include "engine/display/Image.h"
#include "engine/signal/Signal.h"

namespace game::fight {

// The cut-in before a power skill: the caster's portrait slides in from its side, the field darkens and
// the units of the action are lifted above the dark; 0.6 s in, 0.5 s hold, 0.6 s out (at speed 1).
class PowerSkill : public std::enable_shared_from_this<PowerSkill> {
public:
    using Action = engine::Ptr<game::net::data::vo::BattleVo>;

    static std::shared_ptr<PowerSkill> create(const std::shared_ptr<game::data::SkillData>& skillData,
                                              Action command);
    explicit PowerSkill(Action command);

    engine::Signal<PowerSkill&> onComplete;
    // Seconds from the start to onComplete at the given speed.
    static double duration(double speed) { return (0.6 + 0.5 + 0.6) / speed; }

private:
    void start();
    void finish();

    Action command_;
    engine::Ptr<engine::Image> portrait_, overlay_;
    bool finished_ = false;
};

}  // namespace game::fight
