/*
 * Builds the achievement banner on the stage and takes it down again. open assembles the skin and
 * the looping clip, then arranges two ways to end, a delayed call and a touch, which both lead to
 * close. The closed_ flag lets the first of them win. Disposal also empties the achievement that
 * WinView holds, whichever way the banner ended.
 */
#include "client/game/view/achievement/TipAchievement.h"
#include "client/game/view/gameover/WinView.h"

#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Attain.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/achievement/AttainReward.h"
#include "client/game/view/viewBase/ListItemRenderBase.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

namespace game::view::achievement {

TipAchievement::TipAchievement() {
    com::sound::SoundManager::instance()->playSound(SOUND);
}

std::shared_ptr<TipAchievement> TipAchievement::open(
    const std::shared_ptr<game::net::data::vo::AttainInfo>& entry) {
    auto* stage = com::view::ViewRuntime::stage();
    // A null entry gives null as well, before anything is created, so no sound plays.
    if (!stage || !entry) return nullptr;
    auto tip = std::make_shared<TipAchievement>();
    tip->setName("TipAchievement");
    stage->addChild(tip);
    const float scale = static_cast<float>(game::common::Constants::scale);
    tip->setScale(scale);

    using Skin = viewBase::ListItemRenderBase;
    auto skin = std::make_shared<Skin>();
    skin->bgImage->setAlpha(0.5f);
    skin->okReceive->setVisible(false);
    skin->hun->removeFromParent();
    // Centred and resting on the bottom edge in virtual screen units; the scale set on the tip
    // converts them for the stage.
    skin->setPosition((static_cast<float>(game::common::Constants::virtualWidth) - Skin::WIDTH) / 2,
                      static_cast<float>(game::common::Constants::virtualHeight) - Skin::HEIGHT);
    tip->addChild(skin);
    tip->skin_ = skin;

    auto effect = spriter::AnimationCreator::instance()->create(EFFECT, manager::AssetMgr::instance());
    effect->play(EFFECT);
    if (effect->animation()) effect->animation()->looping = true;
    // The clip is added after the skin and lies above it, so it is made untouchable to let touches
    // through to the skin.
    effect->setTouchable(false);
    effect->setPosition(skin->x() + Skin::WIDTH / 2, skin->y() + Skin::HEIGHT / 2);
    tip->addChild(effect);
    tip->effect_ = effect;

    // The timer and the listener hold the tip weakly. A strong pointer in the listener would make
    // the tip keep itself alive, and one in the timer would hold it until the call is due.
    std::weak_ptr<TipAchievement> weak = tip;
    if (com::view::ViewRuntime::hasJuggler())
        com::view::ViewRuntime::juggler().delayCall(
            [weak] {
                if (auto t = weak.lock()) t->close();
            },
            SECONDS);
    // Without a table row the texts and reward stay as the skin was built, and the banner still
    // ends by timer or touch.
    if (auto row = game::data::Attain::hash.getValue(entry->id)) {
        skin->caption->setText(row->caption);
        skin->title->setText(row->name);
        AttainReward::draw(*skin, *row, AttainReward::Use::Popup);
    }
    tip->addEventListener(engine::Event::TOUCH, [weak](engine::Event& e) {
        auto t = weak.lock();
        auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
        if (t && touch && touch->getTouch(t.get(), engine::TouchPhase::Began)) t->close();
    });
    return tip;
}

void TipAchievement::close() {
    if (closed_) return;
    // Set before the removal, so a call that arrives while the tip is being taken down returns at
    // once.
    closed_ = true;
    removeFromParent();
    dispose();
}

void TipAchievement::dispose() {
    if (isDisposed()) return;
    // Disposal that does not come through close must set the flag too, or a later timer call would
    // try to close the tip again.
    closed_ = true;
    game::view::gameover::WinView::achievementData.reset();
    if (effect_) effect_->dispose();
    effect_.reset();
    skin_.reset();
    engine::Sprite::dispose();
}

}  // namespace game::view::achievement
