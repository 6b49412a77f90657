/*
 * Creates the flying effect of a ranged attack and sends it from one unit to another. The static
 * launch works out the start point and the aim offset from the hit boxes of both units, adds the
 * arrival handler and starts the move inherited from MoveableEntity. Arrival is reported through
 * moveComplete, which also serves to take the clip and the ball off the display.
 */
#include "client/game/fight/MageBall.h"

#include <cmath>

#include "client/com/view/ViewRuntime.h"
#include "client/game/data/RoleShow.h"
#include "client/game/fight/ClipTimer.h"
#include "client/game/hero/Hero.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/scene/BattleScene.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"

namespace game::fight {

MageBall::MageBall(std::shared_ptr<game::data::HeroData> heroData) : data_(std::move(heroData)) {
    speed = 2.2;
    hitWidth = hitHeight = 1;
    setTouchable(false);
}

void MageBall::init() {
    auto role = game::data::RoleShow::hash.getValue(data_->show);
    const std::string effect = role ? role->attackEffect : std::string();
    clip_ = spriter::AnimationCreator::instance()->create(effect, game::manager::BattleAssets::instance());
    ClipTimer::play(clip_, effect);
    clip_->setScaleX(data_->team == 1 ? 1.f : -1.f);
    addChild(clip_);
    // The handler is stored in the ball's own signal, so a strong pointer here would make the ball
    // own itself.
    std::weak_ptr<MageBall> weak = std::static_pointer_cast<MageBall>(shared_from_this());
    moveComplete.addOnce([weak](MoveableEntity&) {
        auto self = weak.lock();
        if (!self) return;
        if (self->clip_) self->clip_->removeFromParent(true);
        self->removeFromParent();
    });
}

void MageBall::launch(const std::shared_ptr<game::hero::Hero>& sponsor,
                      const std::shared_ptr<game::hero::Hero>& target, std::function<void()> arrived) {
    auto scene = game::scene::BattleScene::current();
    auto ball = std::make_shared<MageBall>(sponsor->data);
    ball->init();
    // An attackType of 1 starts and aims at the full hit height, others at half of it: for a
    // height of 100, that is 100 or 50 above the unit's origin.
    const bool full = sponsor->role()->attackType == 1;
    const float dirS = sponsor->team() == 1 ? 1.f : -1.f, dirT = target->team() == 1 ? 1.f : -1.f;
    const float h = full ? sponsor->hitHeight : sponsor->hitHeight / 2;
    const float h2 = full ? target->hitHeight : target->hitHeight / 2;
    // The start lies on the edge of the hit box on the side the unit faces. A team 1 sponsor at x
    // 371 with a hit width of 80 starts at 371 + 40 = 411.
    const float x = std::trunc(sponsor->x() + dirS * sponsor->hitWidth / 2), y = std::trunc(sponsor->y() - h);
    std::weak_ptr<MageBall> weak = ball;
    ball->moveComplete.addOnce([weak, arrived = std::move(arrived)](game::hero::MoveableEntity&) {
        if (arrived) arrived();
        if (auto b = weak.lock()) b->dispose();
    });
    if (scene)
        scene->addEffect(ball, x, y);
    else
        ball->setPosition(x, y);
    // The start position must be set before this call. The offset is relative to the target and
    // points to its facing edge: a team 2 target 80 wide gives -40.
    ball->moveto(target, static_cast<int>(std::trunc(dirT * target->hitWidth / 2)),
                 static_cast<int>(std::trunc(-h2)));
    if (!scene && com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(ball);
}

}  // namespace game::fight
