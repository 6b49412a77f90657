/*
 * Plays the healer's attack animation and applies all heals of the action in one frame callback
 * during it. The command ends with the animation, while the driver is told through TargetHit::tell
 * as soon as the heals are applied.
 */
#include "client/game/hero/command/TreatCommand.h"

#include "client/game/fight/ClipTimer.h"
#include "client/game/fight/DropHPNumber.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/hero/command/TargetHit.h"
#include "client/game/manager/BattleAssets.h"
#include "client/spriter/AnimationCreator.h"

namespace game::hero::command {

void TreatCommand::execute() {
    auto h = executor();
    if (!h || !command) {
        done();
        return;
    }
    // The callbacks hold this shared pointer, so the command stays alive until they have run.
    auto self = std::static_pointer_cast<TreatCommand>(shared_from_this());
    h->playAttackAnimation();
    h->onAnimationComplete([self] { self->done(); });
    h->addFrameCallback([self] {
        auto sponsor = self->executor();
        if (!sponsor) return;
        for (const auto& record : self->command->targets) {
            auto T = TargetHit::unit(record->id);
            // An empty seat is skipped and the remaining targets are still healed.
            if (!T) continue;
            const std::string fx = sponsor->role()->underAttackEffect;
            if (!fx.empty()) {
                auto c = spriter::AnimationCreator::instance()->create(
                    fx, game::manager::BattleAssets::instance(), true);
                T->addChild(c);
                c->setY(-sponsor->hitHeight / 2);
                // When play returns false the clip is taken off at once; otherwise it would stay
                // on the unit.
                if (!game::fight::ClipTimer::play(c, fx)) c->removeFromParent(true);
            }
            // Read before currenthp is replaced: 200 with a record of 260 shows "+60".
            const int change = record->hp - T->data->currenthp;
            closeAllDialogs();
            game::fight::DropHPNumber::show(
                change >= 0 ? "+" + std::to_string(change) : "-" + std::to_string(-change), record,
                T->data->seat, T->x(), T->y() - T->height() / 2);
            T->data->currenthp = record->hp;
            T->onHPChange.dispatch(*T);
            TargetHit::traceHit(*T, record->state);
        }
        // Sent once after the loop, not per target.
        TargetHit::tell(sponsor, self->command);
    });
}

}  // namespace game::hero::command
