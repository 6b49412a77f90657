/*
 * Plays a battle from CommandSet one action at a time. takeAction takes the next action, arms a
 * watchdog, listens for the actor's next hit and has queue give the actor its commands; landed,
 * reached from the hit or the watchdog, closes the action and calls takeAction again. When the set
 * is empty or the fight is skipped, the end runs through gameOver, showUpgrade, victoryPose and
 * result, and may wait there for a story or a timer. Callbacks hold the driver weakly through
 * shared_from_this, so a shared_ptr must own it before starup.
 */
#include "client/game/fight/BattleDriver.h"

#include "client/com/utils/ShowLoader.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/data/Val.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/net/GameSocket.h"
#include "client/game/view/battle/NewBattleWords.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/fight/BattleTrace.h"
#include "client/game/fight/Position.h"
#include "client/game/fight/PowerSkill.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/AttackCommand.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/hero/command/MageBallCommand.h"
#include "client/game/hero/command/MoveCommand.h"
#include "client/game/hero/command/SkillCommand.h"
#include "client/game/hero/command/TreatCommand.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/manager/CommandSet.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/view/battle/BattleUI.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/new2Guide/NewGuide2Manager.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Log.h"

namespace game::fight {

using game::common::Constants;
using game::managers::GameMgr;
namespace cmd = game::hero::command;

BattleDriver::BattleDriver(const std::shared_ptr<game::scene::BattleScene>& scene) : scene_(scene) {}

// The trace clock is zeroed before the first action, whose trace line already carries a time.
// point is static, so resultCallback can read it without a driver.
void BattleDriver::starup(std::int32_t tollgateID) {
    point = tollgateID;
    BattleTrace::start();
    takeAction();
}

void BattleDriver::dispose() {
    freePowerSkill.removeAll();
    connection_.disconnect();
    if (watchdog_) watchdog_->cancel();
    over_ = true;
}

void BattleDriver::takeAction() {
    if (game::common::Config::isWarPass) skip = true;
    if (skip) {
        gameOver();
        return;
    }
    auto set = game::manager::CommandSet::instance();
    auto next = set->getCommand();
    if (!com::view::ViewRuntime::hasJuggler()) return;
    auto& j = com::view::ViewRuntime::juggler();
    // The last action has advanced by now, but its commands may still be playing, such as the walk
    // back after a melee hit, so the end waits one second.
    if (!next) {
        std::weak_ptr<BattleDriver> weak = shared_from_this();
        j.delayCall(
            [weak] {
                if (auto d = weak.lock()) d->gameOver();
            },
            1.0);
        return;
    }
    auto registry = game::manager::BattleHeroMgr::instance();
    auto sponsor = registry->hash.getValue(next->sponsor);
    set->pop();
    current_ = next;
    // advanced_ turns false only here and true again in landed, which gives each action a single
    // advance however many hits or timer calls follow.
    advanced_ = false;
    ++taken_;
    std::string targets;
    for (const auto& t : next->targets) targets += (targets.empty() ? "" : ",") + std::to_string(t->id);
    BattleTrace::event("action", next->sponsor,
                       {{"skill", std::to_string(next->skill)}, {"targets", targets}});
    connection_.disconnect();
    if (watchdog_) watchdog_->cancel();
    std::weak_ptr<BattleDriver> weak = shared_from_this();
    // This address is only compared, never dereferenced: it tells the watchdog whether its action
    // is still the current one.
    const game::net::data::vo::BattleVo* id = next.get();
    const int number = taken_;
    listening_ = sponsor;
    // Armed before the checks below so that a cut-in is covered too; the path without actor or
    // target cancels it again through landed.
    armWatchdog(id, number);
    if (!sponsor || next->targets.empty()) {
        engine::log::warn("[battle] action " + std::to_string(number) +
                          " has no actor or no target; skipped");
        landed();
        return;
    }
    // The first hit this unit lands from now on takes the next action, even a late one of an earlier
    // action: the signal does not say which action a hit belongs to.
    connection_ = sponsor->onNextOne.addOnce([weak](game::hero::Hero&, const game::net::data::vo::BattleVo*) {
        if (auto d = weak.lock()) d->landed();
    });
    auto skill = next->skill > 0 ? game::data::SkillData::getSkill(next->skill) : nullptr;
    // A power skill holds its commands back until the cut-in completes. If the actor is gone by
    // then nothing is queued, and with powerSkill_ cleared the watchdog can move the fight on.
    if (skill && skill->isPowerSkill()) {
        freePowerSkill.dispatch(*sponsor->data);
        auto cut = PowerSkill::create(skill, next);
        powerSkill_ = cut;
        std::weak_ptr<game::hero::Hero> ws = sponsor;
        cut->onComplete.addOnce([weak, ws, next](PowerSkill& done) {
            auto d = weak.lock();
            if (!d) return;
            if (d->powerSkill_.get() == &done) d->powerSkill_.reset();
            if (auto s = ws.lock()) d->queue(s, next);
        });
        return;
    }
    queue(sponsor, next);
}

// The wait is 8 seconds divided by the battle speed, so 4 at speed 2; a speed of zero or less
// counts as 1. While the actor has commands to play or a cut-in is held, the timer arms itself
// again for another full wait with the same action and number.
void BattleDriver::armWatchdog(const game::net::data::vo::BattleVo* id, int number) {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    std::weak_ptr<BattleDriver> weak = shared_from_this();
    watchdog_ = com::view::ViewRuntime::juggler().delayCall(
        [weak, id, number] {
            auto d = weak.lock();
            if (!d || d->advanced_ || d->current_.get() != id) return;
            // An actor with commands still to play, or a cut-in still running, may yet land its hit.
            auto actor = d->listening_.lock();
            if (d->powerSkill_ || (actor && !actor->isDisposed() &&
                                   (actor->command()->busy() || actor->command()->waiting() > 0))) {
                d->armWatchdog(id, number);
                return;
            }
            engine::log::warn("[battle] action " + std::to_string(number) +
                              " landed no hit in time; going on");
            d->landed();
        },
        kWatchdogSeconds / (Constants::speed > 0 ? Constants::speed : 1));
}

// The action is closed before takeAction runs, because takeAction comes straight back here when
// the next action has no actor or target. Such actions are passed over one after another in nested
// calls until a playable one or the end.
void BattleDriver::landed() {
    if (over_ || advanced_ || !current_) return;
    advanced_ = true;
    connection_.disconnect();
    if (watchdog_) watchdog_->cancel();
    takeAction();
}

// Needs at least one target, which takeAction has checked. main is the first target, and is null
// when its id is not in the registry.
void BattleDriver::queue(const engine::Ptr<game::hero::Hero>& sponsor, const Action& action) {
    if (sponsor->isDisposed()) return;
    auto registry = game::manager::BattleHeroMgr::instance();
    auto main = registry->hash.getValue(action->targets.front()->id);
    auto& q = *sponsor->command();
    auto approach = [&] {
        auto m = std::make_shared<cmd::MoveCommand>(sponsor, action);
        m->target = main;
        if (main) m->gapx = sponsor->getDis(*main);
        return m;
    };
    // The way back aims at the position of the actor's seat itself, so both gaps are zero.
    auto back = [&] {
        auto m = std::make_shared<cmd::MoveCommand>(sponsor, action);
        m->target = Position::instance()->getPos(sponsor->data->seat);
        m->gapx = 0;
        m->gapy = 0;
        return m;
    };
    // A skill with attackType 1 queues move, skill, move back. Any other skill, or one whose data
    // is not found, queues ball and then skill, with no move.
    if (action->skill > 0) {
        auto skill = game::data::SkillData::getSkill(action->skill);
        if (skill && skill->attackType == 1) {
            q.addCommand(approach());
            q.addCommand(std::make_shared<cmd::SkillCommand>(sponsor, action));
            q.addCommand(back());
        } else {
            q.addCommand(std::make_shared<cmd::MageBallCommand>(sponsor, action));
            q.addCommand(std::make_shared<cmd::SkillCommand>(sponsor, action));
        }
    } else if (main && main->team() == sponsor->team()) {
        // Reached only when skill is 0 or below: a first target on the actor's own team makes the
        // action a treatment. An unregistered target falls through to the attacks.
        q.addCommand(std::make_shared<cmd::TreatCommand>(sponsor, action));
    } else if (sponsor->role()->attackType == 3) {
        q.addCommand(approach());
        q.addCommand(std::make_shared<cmd::AttackCommand>(sponsor, action));
        q.addCommand(back());
    } else {
        q.addCommand(std::make_shared<cmd::AttackCommand>(sponsor, action));
    }
}

// Ends a fight once: isGameover is shared through GameMgr, over_ belongs to this driver.
// Constants::speed is global too and would otherwise stay at the battle's value.
void BattleDriver::gameOver() {
    auto gm = GameMgr::instance();
    if (gm->isGameover || over_) return;
    gm->isGameover = true;
    over_ = true;
    Constants::speed = 1;
    if (watchdog_) watchdog_->cancel();
    connection_.disconnect();
    const bool won = sBattle && sBattle->success == 1;
    BattleTrace::event("end", 0, {{"result", won ? "win" : "lose"}});
    showUpgrade();
}

void BattleDriver::showUpgrade() {
    if (!sBattle) {
        result();
        return;
    }
    // The story lines after the fight, on top of the whole scene, then the pose.
    auto scene = scene_.lock();
    // The closing story needs a stage id above 0, a living scene and no onFinished. The second
    // argument is 2 after a win and 3 after any other outcome.
    auto story = point > 0 && scene && !onFinished
                     ? game::data::StoryConfigData::getStory(point, sBattle->success == 1 ? 2 : 3)
                     : nullptr;
    if (!story) {
        victoryPose();
        return;
    }
    std::weak_ptr<BattleDriver> weak = shared_from_this();
    auto words = com::view::Clickable::create<game::view::battle::NewBattleWords>(story, [weak] {
        if (auto d = weak.lock()) d->victoryPose();
    });
    scene->addChild(words);
}

void BattleDriver::victoryPose() {
    const bool won = sBattle && sBattle->success == 1;
    // Only a win with game_type 0 gets the pose; a loss, another game type or a missing juggler
    // goes straight to the result.
    if (!won || GameMgr::instance()->game_type != 0 || !com::view::ViewRuntime::hasJuggler()) {
        result();
        return;
    }
    for (const auto& u : game::manager::BattleHeroMgr::instance()->hash.values())
        if (u && u->team() == 1 && u->visible()) u->playWinAnimation();
    std::weak_ptr<BattleDriver> weak = shared_from_this();
    com::view::ViewRuntime::juggler().delayCall(
        [weak] {
            auto d = weak.lock();
            if (!d) return;
            auto sound = com::sound::SoundManager::instance();
            // Stopping comes first, or it would cut off "diaoluo" as well.
            sound->stopAllSounds();
            sound->playSound("diaoluo");
            d->result();
        },
        0.8);
}

void BattleDriver::result() {
    const bool won = sBattle && sBattle->success == 1;
    // With onFinished set the fight ends here, so neither the dialogs nor the connection check
    // below run.
    if (onFinished) {
        onFinished(won);
        return;
    }
    if (!sBattle) {
        game::net::message::GameMessage::gotoTollgateData(point);
    } else {
        com::view::ViewDispatcher::dispatch("battle_game_over");
        if (auto scene = scene_.lock(); scene && scene->ui()) scene->ui()->removeBattlePanel();
        auto dialogs = com::dialog::DialogMgr::instance();
        dialogs->openByName(won ? "WinView" : "LostView", point, [](const std::any&) { resultCallback(); });
        game::view::dispark::DisparkControl::instance()->checkBattleOpen();
        // A new-player guide goes on once the unlock check has queued its popups.
        if (won) game::view::new2Guide::NewGuide2Manager::setLoading(false);
    }
    // A connection lost during the fight was not reported: now is the time.
    if (!game::net::GameSocket::instance()->connected()) {
        game::dialog::MsgDialog::showText(
            game::data::Val::getlange("connect_again", game::common::Config::Device_Lan));
        com::utils::ShowLoader::remove();
    }
}

// With gm->tired at 4 and row->tired at 6, back is true and backToMap runs. At 6 or more
// gotoOldTollgateData runs instead, unless game_type is 0 and the pile of the castNightmareGoods
// item is too small. The arena and a stage without a row do nothing.
void BattleDriver::resultCallback() {
    auto gm = GameMgr::instance();
    if (gm->game_type == GameMgr::ARENA) return;
    auto row = game::data::TollgateData::hash.getValue(point);
    if (!row) return;
    bool back = gm->tired < row->tired;
    if (gm->game_type == 0)
        if (auto item = row->castNightmareGoods();
            item && game::data::WidgetData::pileByType(item->type) < item->pile)
            back = true;
    if (back)
        game::net::message::GameMessage::backToMap(gm->game_type == 1);
    else
        game::net::message::GameMessage::gotoOldTollgateData(point);
}

}  // namespace game::fight
