/*
 * Casts a skill and applies its records when the effect says so. Positions 3 to 5 share a single
 * effect clip that hits all targets at the callback frame; otherwise each target gets its own
 * effect and is hit through its skillEffectCallback. The command completes with the caster's
 * animation, independently of the hits.
 */
#include "client/game/hero/command/SkillCommand.h"

#include <algorithm>

#include "client/com/sound/SoundManager.h"
#include "client/game/data/EffectSoundData.h"
#include "client/game/data/SkillData.h"
#include "client/game/fight/ClipTimer.h"
#include "client/game/fight/Position.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/hero/command/TargetHit.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/scene/BattleScene.h"
#include "client/spriter/AnimationCreator.h"

namespace game::hero::command {

// Picks the seat an area effect is centred on. The tens digit is the team and is kept; position 3
// gives that team's seat 5, and position 4 the middle of the target's group of three. Seat 17
// becomes 15 for position 3 and 18 for position 4; other positions return the seat unchanged.
int SkillCommand::areaSeat(int position, int seat) {
    const int t = seat / 10, d = seat % 10;
    if (position == 3) return t * 10 + 5;
    if (position == 4) return t * 10 + 2 + 3 * ((d - 1) / 3);
    return seat;
}

void SkillCommand::execute() {
    auto h = executor();
    auto S = command ? game::data::SkillData::getSkill(command->skill) : nullptr;
    if (!h || !S) {
        done();
        return;
    }
    auto self = std::static_pointer_cast<SkillCommand>(shared_from_this());
    h->onAnimationComplete();
    h->playSkillAnimation();
    h->onAnimationComplete([self] { self->done(); });
    h->updateBuff(std::vector<std::int32_t>(command->buffid.begin(), command->buffid.end()));
    const auto action = command;
    // Several targets may report, but the action is told only the first time.
    auto tellOnce = [self, action] {
        if (std::exchange(self->told_, true)) return;
        TargetHit::tell(self->executor(), action);
    };
    auto applyOne = [self, action, tellOnce](const TargetHit::Record& record) {
        if (TargetHit::apply(self->executor(), action, record, true, tellOnce)) tellOnce();
    };
    const int position = S->skillEffectPosition;
    if (position >= 3 && position <= 5) {
        // Puts the lowest id first, which decides the effect's seat below and the order in which
        // hits are applied.
        std::stable_sort(action->targets.begin(), action->targets.end(),
                         [](const auto& a, const auto& b) { return a->id < b->id; });
        const std::string fx = S->skillEffect;
        auto c = spriter::AnimationCreator::instance()->create(fx, game::manager::BattleAssets::instance());
        game::fight::ClipTimer::play(c, fx);
        game::fight::ClipTimer::at(c, fx, S->callbackFrame, [action, applyOne] {
            for (const auto& record : action->targets) applyOne(record);
        });
        game::fight::ClipTimer::end(
            c, fx, [c] { c->removeFromParent(true); }, S->callbackFrame + 100);
        const std::string sound = game::data::EffectSoundData::soundOf(fx);
        if (!sound.empty()) com::sound::SoundManager::instance()->playSound(sound);
        closeAllDialogs();
        const int seat = action->targets.empty() ? 0 : areaSeat(position, action->targets.front()->id);
        const auto p = game::fight::Position::instance()->getPoint(seat);
        // The effect is mirrored when the caster is not on team 1.
        c->setScaleX(h->team() == 1 ? 1.f : -1.f);
        if (auto scene = game::scene::BattleScene::current()) scene->addEffect(c, p.x, p.y);
        return;
    }
    // One effect per target (positions 1, 2, 6; others are refused at intake).
    for (const auto& record : action->targets) {
        auto T = TargetHit::unit(record->id);
        if (!T) continue;
        // Listens before the effect is added, so an early callback is not missed.
        T->skillEffectCallback.addOnce([record, applyOne](Hero&) { applyOne(record); });
        T->addEffect(*S);
    }
}

}  // namespace game::hero::command
