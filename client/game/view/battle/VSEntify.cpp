/*
 * Plays a one-shot intro clip in the middle of the screen: create builds the object, play attaches
 * and starts the clip, and the end callback removes it and fires onComplete.
 */
#include "client/game/view/battle/VSEntify.h"

#include "client/com/sound/SoundManager.h"
#include "client/game/common/Constants.h"
#include "client/game/fight/ClipTimer.h"
#include "client/game/manager/AssetMgr.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"

namespace game::view::battle {

std::shared_ptr<VSEntify> VSEntify::create(const engine::Ptr<engine::DisplayObjectContainer>& container,
                                           bool withSound) {
    auto intro = std::make_shared<VSEntify>();
    intro->play(container, withSound);
    return intro;
}

void VSEntify::play(const engine::Ptr<engine::DisplayObjectContainer>& container, bool withSound) {
    clip_ = spriter::AnimationCreator::instance()->create(CLIP, game::manager::AssetMgr::instance());
    const float W = static_cast<float>(game::common::Constants::virtualWidth);
    const float H = static_cast<float>(game::common::Constants::virtualHeight);
    container->addChild(clip_);
    // Only x is corrected for the container's own offset. With a virtual width of 960 and a
    // container x of -200, the local x is 480 + 200 = 680.
    clip_->setPosition(W / 2 - container->x(), H / 2);
    if (withSound) com::sound::SoundManager::instance()->playSound("vs");
    game::fight::ClipTimer::play(clip_, CLIP);
    // The callback holds a weak pointer, so a waiting clip does not keep the intro alive and
    // onComplete never fires on a destroyed object.
    std::weak_ptr<VSEntify> weak = weak_from_this();
    game::fight::ClipTimer::end(clip_, CLIP, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->clip_->removeFromParent(true);
        self->onComplete.dispatch(*self);
    });
}

}  // namespace game::view::battle
