/*
 * Plays the hurt animation together with the hit effect of the action's sponsor, and decides on
 * death only when that animation has ended.
 */
#include "client/game/hero/command/UnderAttackCommand.h"

#include "client/game/fight/ClipTimer.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/hero/command/DeadCommand.h"
#include "client/game/hero/command/TargetHit.h"
#include "client/game/manager/BattleAssets.h"
#include "client/spriter/AnimationCreator.h"

namespace game::hero::command {

void UnderAttackCommand::execute() {
    auto U = executor();
    if (!U) {
        done();
        return;
    }
    auto self = std::static_pointer_cast<UnderAttackCommand>(shared_from_this());
    U->playUnderAttackAnimation();
    U->onAnimationComplete([self] {
        auto u = self->executor();
        // HP is read now, not at the start, so changes made during the animation count. The death
        // is queued before done() ends this command.
        if (u && u->data->currenthp <= 0)
            u->command()->addCommand(std::make_shared<DeadCommand>(u, self->command));
        self->done();
    });
    // Without an action or a sponsor in the seat there is no effect clip, but the hurt animation
    // still plays.
    auto sponsor = command ? TargetHit::unit(command->sponsor) : nullptr;
    const std::string fx = sponsor ? sponsor->role()->underAttackEffect : std::string();
    if (!fx.empty()) {
        auto c =
            spriter::AnimationCreator::instance()->create(fx, game::manager::BattleAssets::instance(), true);
        c->setY(-40);
        // Team 1 gets the clip mirrored.
        c->setScaleX(U->team() == 1 ? -1.f : 1.f);
        U->addChild(c);
        if (!game::fight::ClipTimer::play(c, fx)) c->removeFromParent(true);
    }
}

}  // namespace game::hero::command
