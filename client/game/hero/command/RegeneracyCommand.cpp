/*
 * Brings a fallen unit back: it shows an effect with its sound at the unit's place, then restores
 * the unit at a fixed time and completes the command. The effect clip has its own removal timer,
 * so the queue does not wait for the clip to go.
 */
#include "client/game/hero/command/RegeneracyCommand.h"

#include "client/com/sound/SoundManager.h"
#include "client/game/data/EffectSoundData.h"
#include "client/game/fight/BattleTrace.h"
#include "client/game/fight/ClipTimer.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/scene/BattleScene.h"
#include "client/spriter/AnimationCreator.h"

namespace game::hero::command {

void RegeneracyCommand::execute() {
    auto U = executor();
    if (!U) {
        done();
        return;
    }
    auto self = std::static_pointer_cast<RegeneracyCommand>(shared_from_this());
    const std::string fx = "skill_103";
    auto c = spriter::AnimationCreator::instance()->create(fx, game::manager::BattleAssets::instance());
    game::fight::ClipTimer::play(c, fx);
    const std::string sound = game::data::EffectSoundData::soundOf(fx);
    if (!sound.empty()) com::sound::SoundManager::instance()->playSound(sound);
    closeAllDialogs();
    // Centred on the body: a unit at y 400 with a hitHeight of 120 gets the effect at y 340.
    if (auto scene = game::scene::BattleScene::current())
        scene->addEffect(c, U->x(), U->y() - U->hitHeight / 2);
    // The unit revives at 1087 ms of battle time, however short the effect's clip is.
    game::fight::ClipTimer::at(
        c, fx, 1087,
        [self] {
            auto u = self->executor();
            if (u) {
                // Undoes what DeadCommand left behind: the hidden state, the faded alpha and the
                // stopped clip.
                u->setVisible(true);
                u->setAlpha(1);
                u->startAnimation();
                if (self->battleTarget) {
                    // Stored before the signal, so listeners read the new HP. Without a record the
                    // old value stays.
                    u->data->currenthp = self->battleTarget->hp;
                    u->onHPChange.dispatch(*u);
                }
                game::fight::BattleTrace::event("revive", u->data->seat,
                                                {{"hp", std::to_string(u->data->currenthp)}});
            }
            // Reached even when the unit is gone, so its queue is not held up.
            self->done();
        },
        U);
    game::fight::ClipTimer::end(
        c, fx, [c] { c->removeFromParent(true); }, 1200);
}

}  // namespace game::hero::command
