/*
 * Applies one target record to the unit in its seat: HP, floating numbers, buffs and the follow-up
 * animations. apply reads the record's state as bit flags and takes a single branch. It writes HP
 * at once but puts hurt, death and revival on the unit's own command queue, where they run later.
 * Its return value, or the revived callback, says when the hit has landed, and tell passes that
 * news on through the sponsor's onNextOne signal.
 */
#include "client/game/hero/command/TargetHit.h"

#include "client/com/scene/ShakeScreen.h"
#include "client/com/sound/SoundManager.h"
#include "client/game/fight/BaojiAnimation.h"
#include "client/game/fight/BattleTrace.h"
#include "client/game/fight/DropHPNumber.h"
#include "client/game/fight/ShanBiAnimation.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/hero/command/DeadCommand.h"
#include "client/game/hero/command/RegeneracyCommand.h"
#include "client/game/hero/command/UnderAttackCommand.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/scene/BattleScene.h"

namespace game::hero::command {

engine::Ptr<Hero> TargetHit::unit(int seat) {
    return game::manager::BattleHeroMgr::instance()->hash.getValue(seat);
}

void TargetHit::tell(const engine::Ptr<Hero>& sponsor, const Command::Action& action) {
    if (sponsor) sponsor->onNextOne.dispatch(*sponsor, action.get());
}

void TargetHit::traceHit(const Hero& target, int state) {
    game::fight::BattleTrace::event(
        "hit", target.data->seat,
        {{"hp", std::to_string(target.data->currenthp)}, {"state", std::to_string(state)}});
}

bool TargetHit::apply(const engine::Ptr<Hero>& sponsor, const Command::Action& action, const Record& record,
                      bool skill, std::function<void()> revived) {
    auto T = unit(record->id);
    // An empty seat or a missing sponsor counts as landed; nothing is queued here that could call
    // revived later.
    if (!T || !sponsor) return true;
    // The bits are tested in the order 2, 4, 8 and the first match wins. State 3 is therefore a
    // plain dodge without the shake, while state 1 reaches the damage branch and adds the critical
    // effects.
    const int state = record->state;
    const float labelY = T->y() - T->height() / 2;
    if (state & 2) {
        traceHit(*T, state);
        game::fight::ShanBiAnimation::show(T->data->seat, T->x(), labelY);
        return true;
    }
    std::vector<std::int32_t> buffs(record->buffid.begin(), record->buffid.end());
    // Skills update the buffs before the HP changes, plain attacks after it. A dodge has already
    // returned and touches neither buffs nor HP.
    if (skill) T->updateBuff(buffs);
    Command::closeAllDialogs();
    bool landed = true;
    if (state & 4) {
        // A unit that is already at 0 skips hurt and death and gets only the revival.
        if (T->data->currenthp > 0) {
            T->command()->addCommand(std::make_shared<UnderAttackCommand>(T, action));
            T->command()->addCommand(std::make_shared<DeadCommand>(T, action));
            T->onHPChange.dispatch(*T);
        }
        auto regen = std::make_shared<RegeneracyCommand>(T, action);
        regen->battleTarget = record;
        // Runs once, when the queued revival completes; until then the false returned below keeps
        // the hit open.
        regen->onComplete.addOnce([revived](Command&) {
            if (revived) revived();
        });
        T->command()->addCommand(regen);
        traceHit(*T, state);
        landed = false;
    } else if (state & 8) {
        // The record holds the resulting HP, not the difference: from 300 to 450 shows "+150",
        // from 300 to 250 shows "-50".
        const int change = record->hp - T->data->currenthp;
        game::fight::DropHPNumber::show(
            change >= 0 ? "+" + std::to_string(change) : "-" + std::to_string(-change), record, T->data->seat,
            T->x(), labelY);
        T->data->currenthp = record->hp;
        T->onHPChange.dispatch(*T);
        traceHit(*T, state);
    } else if (!skill || sponsor->team() != T->team()) {
        // Must be taken before currenthp is overwritten: 500 with a record of 380 gives 120.
        const int damage = T->data->currenthp - record->hp;
        T->data->currenthp = record->hp;
        if (state & 1) {
            if (auto scene = game::scene::BattleScene::current())
                std::make_shared<com::scene::ShakeScreen>(scene, 0.2)->start();
            com::sound::SoundManager::instance()->playSound("baoji");
            game::fight::BaojiAnimation::show(T->data->seat, T->x(), labelY);
        }
        if (damage > 0) {
            game::fight::DropHPNumber::show("-" + std::to_string(damage), record, T->data->seat, T->x(),
                                            T->y() - T->hitHeight / 2);
            // The number shows the full loss, the stored HP stops at 0: from 30 to -20 shows "-50"
            // and keeps 0, which is what the onHPChange listeners then see.
            if (T->data->currenthp < 0) T->data->currenthp = 0;
        }
        T->onHPChange.dispatch(*T);
        // No DeadCommand is needed here, since UnderAttackCommand queues one itself when it ends
        // with HP at 0.
        T->command()->addCommand(std::make_shared<UnderAttackCommand>(T, action));
        traceHit(*T, state);
    }
    if (!skill) T->updateBuff(buffs);
    return landed;
}

}  // namespace game::hero::command
