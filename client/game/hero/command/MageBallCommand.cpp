/*
 * Plays a cast and launches its projectiles at the attack time, leaving the hits to other
 * commands.
 */
#include "client/game/hero/command/MageBallCommand.h"

#include "client/game/data/SkillData.h"
#include "client/game/fight/MageBall.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/hero/command/TargetHit.h"

namespace game::hero::command {

void MageBallCommand::execute() {
    auto h = executor();
    if (!h || !command) {
        done();
        return;
    }
    auto self = std::static_pointer_cast<MageBallCommand>(shared_from_this());
    // Shared by the animation's end and every projectile, so the first to arrive completes the
    // command. With three projectiles it can be called four times, and the last three do nothing.
    auto finish = [self] {
        if (std::exchange(self->finished_, true)) return;
        self->done();
    };
    h->playAttackSound();
    h->playSkillAnimation();
    h->onAnimationComplete(finish);
    h->addFrameCallback([self, finish] {
        auto sponsor = self->executor();
        if (!sponsor) return;
        auto skill = game::data::SkillData::getSkill(self->command->skill);
        bool flew = false;
        if (skill && skill->magicType == 2 && !sponsor->role()->attackEffect.empty())
            for (const auto& record : self->command->targets)
                if (auto target = TargetHit::unit(record->id)) {
                    closeAllDialogs();
                    game::fight::MageBall::launch(sponsor, target, finish);
                    flew = true;
                }
        // With no projectile launched, the command ends here at the attack time instead of waiting
        // for the animation.
        if (!flew) finish();
    });
}

}  // namespace game::hero::command
