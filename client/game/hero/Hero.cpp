/*
 * Implements a unit on the battle field: its avatar clip, the layers around it, the life bar,
 * buffs and skill effects. The static create constructs the unit and runs build, which must come
 * before other calls because they use the clip, the role row and the layers made there. Animation
 * methods record the current name in animationName_, and the hit and end callbacks are then timed
 * against that name through ClipTimer. Progress is reported to the rest of the battle through
 * signals, and advanceTime moves the unit and keeps its facing up to date.
 */
#include "client/game/hero/Hero.h"

#include <algorithm>
#include <cmath>

#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/BuffData.h"
#include "client/game/data/EffectSoundData.h"
#include "client/game/fight/ClipTimer.h"
#include "client/game/fight/FieldAssets.h"
#include "client/game/fight/Position.h"
#include "client/game/hero/HPBar.h"
#include "client/game/hero/command/CommandMgr.h"
#include "client/game/hero/command/IdleCommand.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"

namespace game::hero {

using game::fight::ClipTimer;

namespace {
void playEffectSound(const std::string& effect) {
    const std::string sound = game::data::EffectSoundData::soundOf(effect);
    if (!sound.empty()) com::sound::SoundManager::instance()->playSound(sound);
}
// Sign of the direction a side faces: 1 for team 1, towards larger x, and -1 for others.
float dir(std::int32_t team) {
    return team == 1 ? 1.f : -1.f;
}
}  // namespace

engine::Ptr<Hero> Hero::create(std::shared_ptr<game::data::HeroData> data,
                               engine::Ptr<engine::AssetManager> assets) {
    auto h = std::make_shared<Hero>(std::move(data), std::move(assets));
    // Kept out of the constructor because build calls shared_from_this, which needs an existing
    // shared owner.
    h->build();
    return h;
}

Hero::Hero(std::shared_ptr<game::data::HeroData> d, engine::Ptr<engine::AssetManager> assets)
    : data(std::move(d)), assets_(std::move(assets)) {
    setTouchable(false);
}

void Hero::build() {
    // The handler holds a plain this, which is why dispose clears the signal. The check on hp
    // avoids a division by zero, and the casts keep the fraction: 45 of 60 gives 0.75.
    onHPChange.add([this](Hero&) {
        if (hpBar_ && data->hp > 0)
            hpBar_->setProgress(static_cast<double>(data->currenthp) / static_cast<double>(data->hp));
    });
    role_ = game::data::RoleShow::hash.getValue(data->show);
    // An empty row stands in for an unknown role, so the other methods can read role_ without a
    // null check.
    if (!role_) role_ = std::make_shared<game::data::RoleShow>();
    speed = role_->moveSpeed / 100.0;
    if (auto shadow = data->team == 2 ? game::manager::AssetMgr::instance()->getTexture("shadow") : nullptr) {
        shadow_ = std::make_shared<engine::Image>(shadow);
        shadow_->setPosition(-shadow_->width() / 2, -shadow_->height() / 2);
        addChild(shadow_);
    }
    // Children are added from back to front: shadow, rings, avatar, buffs, effects and finally the
    // life bar.
    ringLayer_ = std::make_shared<engine::Sprite>();
    emptyLayer_ = std::make_shared<engine::Sprite>();
    addChild(ringLayer_);
    addChild(emptyLayer_);
    clip_ =
        spriter::AnimationCreator::instance()->create(role_->avatar, game::manager::BattleAssets::instance());
    const float scale = (data->size > 0 ? data->size : 100) / 100.f;
    clip_->setScaleY(scale);
    addChild(clip_);
    buffLayer_ = std::make_shared<engine::Sprite>();
    effectLayer_ = std::make_shared<engine::Sprite>();
    addChild(buffLayer_);
    addChild(effectLayer_);
    reastPos();
    hpBar_ = std::make_shared<HPBar>();
    if (data->hp > 0) hpBar_->setProgress(static_cast<double>(data->currenthp) / data->hp);
    hpBar_->setScale(0.3f);
    // Centres the bar over the unit; the scale is set first so that the width read here is the
    // reduced one.
    hpBar_->setX(-hpBar_->width() / 2);
    hpBar_->setY(-115);
    addChild(hpBar_);
    for (std::int32_t s : {data->skill1, data->skill2, data->skill3}) {
        // Ids of zero or below are passed over, as are skills without a table row or a ring
        // effect.
        if (s <= 0) continue;
        auto row = game::data::SkillData::getSkill(s);
        if (row && !row->ringEffect.empty()) addRingEffect(row->ringEffect);
    }
    auto self = std::static_pointer_cast<Hero>(shared_from_this());
    command_ = std::make_shared<command::CommandMgr>(std::make_shared<command::IdleCommand>(self));
    command_->start();
    playIdleAnimation();
    // The hit box is measured once, after the idle animation has been started and the bar added.
    // Buffs and effects that appear later therefore do not change distances or aim points.
    const auto bounds = getBounds(this);
    hitWidth = bounds.width;
    hitHeight = bounds.height;
    startAnimation();
    const std::string weapon = spriter::AnimationCreator::weaponAvatar(*data);
    // Without an asset manager or a matching texture the clip keeps the weapon piece it came with.
    if (!weapon.empty() && assets_)
        if (auto tex = game::fight::FieldAssets::texture(assets_.get(), weapon))
            clip_->swapPieceByTex("role_weapon", tex);
}

void Hero::addRingEffect(const std::string& name) {
    auto c = spriter::AnimationCreator::instance()->create(name, game::manager::BattleAssets::instance());
    ClipTimer::play(c, name);
    c->setScaleX(dir(data->team));
    ringLayer_->addChild(c);
    ringEffects_[name].push_back(c);
}

void Hero::reastPos() {
    const auto p = game::fight::Position::instance()->getPoint(data->seat);
    setPosition(p.x, p.y);
}

void Hero::startAnimation() {
    // The clip's time runs on the juggler, separately from the unit's own advanceTime.
    if (clip_ && com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(clip_);
}

void Hero::stopAnimation() {
    if (!clip_) return;
    clip_->stop();
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(clip_.get());
}

void Hero::play(const std::string& name) {
    animationName_ = name;
    ClipTimer::play(clip_, name);
}

void Hero::playIdleAnimation() {
    play("idle");
}
void Hero::playAttackAnimation() {
    play("attack");
    // The sound is tied to the hit moment; a role with an attackTime of 0 plays none here. The
    // skill version below uses the same animation without it.
    if (role_->attackTime != 0) addFrameCallback([this] { playAttackSound(); });
}
void Hero::playSkillAnimation() {
    play("attack");
}
void Hero::playDieAnimation(std::function<void()> callback) {
    // The animation has to be set first, because onAnimationComplete times the end of whatever
    // name is current.
    play("die");
    onAnimationComplete(std::move(callback));
}
void Hero::playWinAnimation() {
    play("win");
}
void Hero::playMoveAnimation() {
    // Repeated calls during a walk must not restart the clip from its first frame.
    if (animationName_ == "move" && clip_->isPlaying()) return;
    play("move");
    if (auto t = moveTarget()) {
        if (t->x() > x())
            turnRight();
        else if (t->x() < x())
            turnLeft();
    }
}
void Hero::playUnderAttackAnimation() {
    play("underattack");
}

void Hero::playAttackSound() {
    const std::string s = role_->attackSound();
    if (!s.empty()) com::sound::SoundManager::instance()->playSound(s);
}

void Hero::addFrameCallback(std::function<void()> onComplete) {
    std::int32_t t = role_->attackTime;
    // The hit is pulled back to the end of a shorter animation: an attackTime of 700 with a length
    // of 500 fires at 500. When the clip is not on that animation, the role's time is used as it
    // is.
    if (ClipTimer::current(*clip_, animationName_) && clip_->animation())
        t = std::min(t, clip_->animation()->length);
    ClipTimer::at(clip_, animationName_, t, std::move(onComplete));
}

void Hero::onAnimationComplete(std::function<void()> onComplete) {
    clip_->animationComplete.removeAll();
    if (endStandIn_) endStandIn_->cancel();
    endStandIn_.reset();
    if (onComplete)
        endStandIn_ = ClipTimer::end(clip_, animationName_, std::move(onComplete), role_->attackTime + 100);
}

// Positive scale means left for the avatar clip. Both turns write the whole horizontal scale, so
// they must include the size again: 120 gives 1.2 here and -1.2 in turnRight, and a size of 0 or
// less counts as 100.
void Hero::turnLeft() {
    clip_->setScaleX((data->size > 0 ? data->size : 100) / 100.f);
}
void Hero::turnRight() {
    clip_->setScaleX(-(data->size > 0 ? data->size : 100) / 100.f);
}

int Hero::getDis(const MoveableEntity& target) const {
    // A quarter of each width: 80 and 120 give 20 + 30 = 50, returned as -50 for team 1 and 50 for
    // the other side.
    const double gap = target.hitWidth / 4.0 + hitWidth / 4.0;
    return static_cast<int>(std::trunc(data->team == 1 ? -gap : gap));
}

std::vector<std::string> Hero::buffNames() const {
    std::vector<std::string> out;
    // The keys are buff ids written as text, not effect names.
    for (const auto& [k, v] : buffEffects_) out.push_back(k);
    return out;
}

// Brings the shown buffs in line with the given list: clips whose id is no longer listed go first,
// then clips are made for the new ids.
void Hero::updateBuff(const std::vector<std::int32_t>& buffs) {
    std::vector<std::string> keep;
    for (auto b : buffs) keep.push_back(std::to_string(b));
    for (auto it = buffEffects_.begin(); it != buffEffects_.end();) {
        if (std::find(keep.begin(), keep.end(), it->first) == keep.end()) {
            it->second->removeFromParent(true);
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = buffEffects_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto b : buffs) {
        const std::string key = std::to_string(b);
        // A buff that is already shown keeps its running clip, and an id listed twice gets one
        // clip.
        if (buffEffects_.count(key)) continue;
        auto row = game::data::BuffData::hash.getValue(b);
        if (!row) continue;
        auto c = spriter::AnimationCreator::instance()->create(row->buffEffect,
                                                               game::manager::BattleAssets::instance());
        c->setName(row->buffEffect);
        c->setScaleX(dir(data->team));
        ClipTimer::play(c, row->buffEffect);
        if (row->position == 1) {
            buffLayer_->addChild(c);
            buffLayer_->setY(-40);
        } else if (row->position == 2) {
            ringLayer_->addChild(c);
        } else if (row->position == 6) {
            buffLayer_->addChild(c);
            c->setY(-clip_->height() / 2 - 40);
        }
        buffEffects_[key] = c;
        // Such a clip plays once and then removes itself and its entry. If a later update still
        // lists the id, it is created and played again.
        if (row->loop == 1) {
            std::weak_ptr<Hero> weak = std::static_pointer_cast<Hero>(shared_from_this());
            std::weak_ptr<spriter::SpriterClip> wc = c;
            ClipTimer::end(c, row->buffEffect, [weak, wc, key] {
                auto h = weak.lock();
                auto clip = wc.lock();
                if (!h || !clip) return;
                auto it = h->buffEffects_.find(key);
                // The buff may have been removed and added again under the same key; the
                // comparison keeps the end of the old clip from erasing the entry of the new one.
                if (it != h->buffEffects_.end() && it->second == clip) h->buffEffects_.erase(it);
                clip->removeFromParent(true);
            });
        }
        playEffectSound(row->buffEffect);
    }
}

void Hero::addEffect(const game::data::SkillData& skillData) {
    auto c = spriter::AnimationCreator::instance()->create(skillData.skillEffect,
                                                           game::manager::BattleAssets::instance());
    // The sign is the opposite of the one that buffs and rings get from dir.
    c->setScaleX(data->team == 1 ? -1.f : 1.f);
    ClipTimer::play(c, skillData.skillEffect);
    playEffectSound(skillData.skillEffect);
    switch (skillData.skillEffectPosition) {
        case 1:
            effectLayer_->addChild(c);
            c->setY(-40);
            break;
        case 2:
            ringLayer_->addChild(c);
            break;
        case 6:
            effectLayer_->addChild(c);
            // Half the avatar's height and 40 more above the origin: a height of 100 gives -90.
            c->setY(-clip_->height() / 2 - 40);
            break;
        default:
            break;
    }
    std::weak_ptr<Hero> weak = std::static_pointer_cast<Hero>(shared_from_this());
    std::weak_ptr<spriter::SpriterClip> wc = c;
    // The callbackFrame value is passed as a clip time in milliseconds. The weak pointer lets the
    // timer outlast the unit without effect.
    ClipTimer::at(c, skillData.skillEffect, skillData.callbackFrame, [weak] {
        if (auto h = weak.lock()) h->skillEffectCallback.dispatch(*h);
    });
    ClipTimer::end(
        c, skillData.skillEffect,
        [weak, wc] {
            if (auto clip = wc.lock()) clip->removeFromParent(true);
            if (auto h = weak.lock()) h->skillEffectComplete.dispatch(*h);
        },
        skillData.callbackFrame + 100);
}

void Hero::swapPieceByTex(const std::string& piece, const engine::Ptr<engine::Texture>& tex) {
    clip_->swapPieceByTex(piece, tex);
}
void Hero::unswapPiece(const std::string& piece) {
    clip_->unswapPiece(piece);
}

void Hero::advanceTime(double time) {
    // The step comes first, so the facing follows the position and the target as they are after
    // the move. With no target left the unit turns to its side's default, right for team 1 and
    // left otherwise; a target at the same x leaves the facing alone.
    step(time);
    if (auto t = moveTarget()) {
        if (t->x() > x())
            turnRight();
        else if (t->x() < x())
            turnLeft();
    } else if (data->team == 1) {
        turnRight();
    } else {
        turnLeft();
    }
}

void Hero::dispose() {
    // Makes a repeated call harmless.
    if (isDisposed()) return;
    if (hpBar_) hpBar_->removeFromParent(true);
    onHPChange.removeAll();
    onNextOne.removeAll();
    for (auto& [k, list] : ringEffects_)
        for (auto& c : list) c->removeFromParent(true);
    for (auto& [k, c] : buffEffects_) c->removeFromParent(true);
    ringEffects_.clear();
    buffEffects_.clear();
    if (endStandIn_) endStandIn_->cancel();
    if (clip_) {
        // The juggler must let go of the clip before the clip is disposed of, or it would go on
        // advancing it.
        stopAnimation();
        clip_->dispose();
    }
    if (command_) command_->dispose();
    MoveableEntity::dispose();
}

}  // namespace game::hero
