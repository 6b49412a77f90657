/*
 * Plays the attack animation and lands the action's hits at the role's attack time. The
 * animation's end finishes the command, so a projectile may still be in flight when the queue
 * moves on.
 */
#include "client/game/hero/command/AttackCommand.h"

#include "client/game/fight/MageBall.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/hero/command/TargetHit.h"

namespace game::hero::command {

void AttackCommand::execute() {
    auto h = executor();
    if (!h || !command) {
        done();
        return;
    }
    auto self = std::static_pointer_cast<AttackCommand>(shared_from_this());
    h->playAttackAnimation();
    h->onAnimationComplete([self] { self->done(); });
    h->addFrameCallback([self] {
        auto sponsor = self->executor();
        if (!sponsor) return;
        sponsor->updateBuff(
            std::vector<std::int32_t>(self->command->buffid.begin(), self->command->buffid.end()));
        const auto action = self->command;
        for (const auto& record : action->targets) {
            // Holds the sponsor, action and record itself, because a projectile can call it after
            // the command has ended. The action is told at once when apply() returns true;
            // otherwise that is left to the callback handed to it.
            auto hit = [sponsor, action, record] {
                if (TargetHit::apply(sponsor, action, record, false,
                                     [sponsor, action] { TargetHit::tell(sponsor, action); }))
                    TargetHit::tell(sponsor, action);
            };
            auto target = TargetHit::unit(record->id);
            if (!sponsor->role()->attackEffect.empty() && target)
                game::fight::MageBall::launch(sponsor, target, hit);
            else
                hit();
        }
    });
}

}  // namespace game::hero::command
