/*
 * Shows one hero as a clip built from resources loaded into the viewer's own asset manager.
 * updateHero clears the previous hero, queues the new one's files and starts the load; when that
 * finishes, createAvatarHandler makes the clip, starts idle, puts on the weapon and dispatches
 * complate. Touches then switch the clip to another action, and its completion signal brings idle
 * back. load_ changes with each new hero and on disposal, so a load that finishes late is ignored.
 */
#include "client/spriter/HeroShow.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/Val.h"
#include "client/game/manager/AssetMgr.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/core/SpriterAliases.h"
#include "engine/anim/Juggler.h"
#include "engine/core/IoLoop.h"
#include "engine/display/TouchEvent.h"

namespace spriter {

HeroShow::HeroShow() : _assets(engine::AssetManager::create()) {
    _assets->setAmf3ClassRegistry(core::SpriterAliases::registry());
    if (auto* loop = game::manager::AssetMgr::loop()) loop->add(_assets);
}

HeroShow::~HeroShow() {
    // A viewer dropped without dispose takes its clip off the frame clock too.
    if (_viewHero) _viewHero->dispose();
}

// Empties _viewHero before touching the clip, so code that runs during its disposal finds no
// current clip.
void HeroShow::removeClip() {
    if (!_viewHero) return;
    auto clip = std::move(_viewHero);
    clip->removeFromParent();
    clip->dispose();
}

void HeroShow::disposeCurrent() {
    ++load_;
    if (_assets) _assets->dispose();
    removeClip();
}

void HeroShow::updateHero(std::shared_ptr<game::data::HeroData> heroData, bool isTouchable) {
    disposeCurrent();
    _heroData = std::move(heroData);
    _isTouchable = isTouchable;
    if (!_heroData || _heroData->show == 0 || !_assets) {
        complate.dispatch(*this);
        return;
    }
    auto& creator = *AnimationCreator::instance();
    creator.loadHeroRes(*_heroData, *_assets);
    if (auto weapon = AnimationCreator::weaponAvatar(*_heroData); !weapon.empty())
        AnimationCreator::queue(*_assets, "weapon/" + weapon);
    const std::uint64_t load = load_;
    std::weak_ptr<HeroShow> weak = std::static_pointer_cast<HeroShow>(shared_from_this());
    _assets->loadQueue([weak, load](double ratio) {
        auto self = weak.lock();
        // Ratios below 1 are progress reports. If hero B is given while A loads, load_ goes from 1
        // to 2 and A's callback, still holding 1, stops here.
        if (ratio < 1 || !self || self->isDisposed() || !self->_assets || self->load_ != load) return;
        self->createAvatarHandler();
    });
}

void HeroShow::createAvatarHandler() {
    if (!_heroData || !_assets) return;
    auto show = game::data::RoleShow::hash.getValue(_heroData->show);
    if (!show || !_assets->getTextureAtlas(show->avatar)) return;
    removeClip();
    auto clip = AnimationCreator::instance()->create(show->avatar, _assets);
    clip->play("idle");
    // Sized relative to ROLE_ZISE: a hero whose size equals it gets 1.4. The negative x scale
    // mirrors the clip.
    const float s = static_cast<float>(1.4 * _heroData->size / game::data::Val::ROLE_ZISE);
    clip->setScaleX(-s);
    clip->setScaleY(s);
    // Without this, changeKey would stop the clip after one round of idle if its data does not
    // loop.
    if (clip->animation()) clip->animation()->looping = true;
    // The SpriterClip constructor turns touch off.
    clip->setTouchable(true);
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(clip);
    clip->addEventListener(engine::Event::TOUCH, this, &HeroShow::onHeroTouch);
    isChage_ = false;
    _viewHero = clip;
    addChild(clip);
    // Needs _viewHero set and idle started, since the swap reaches only images that play has
    // already made.
    updataWeapon();
    complate.dispatch(*this);
}

void HeroShow::updataWeapon() {
    if (!_viewHero || !_heroData) return;
    if (_heroData->seat1 > 0) {
        const std::string avatar = AnimationCreator::weaponAvatar(*_heroData);
        if (avatar.empty() || !_assets) return;
        _viewHero->swapPieceByTex("role_weapon", _assets->getTexture(avatar));
    } else {
        _viewHero->unswapPiece("role_weapon");
    }
}

void HeroShow::onHeroTouch(engine::Event& event) {
    auto* touchEvent = dynamic_cast<engine::TouchEvent*>(&event);
    if (!touchEvent || !_viewHero || isChage_) return;
    const engine::Touch* touch = touchEvent->getTouch(_viewHero.get());
    if (!touch) return;
    // Wraps before the increment, so successive taps use 1, 2, 3, 4, 1 and never pick entry 0,
    // idle.
    if (changeIndex_ >= 4) changeIndex_ = 0;
    if (touch->phase() != engine::TouchPhase::Began) return;
    ++changeIndex_;
    auto clip = _viewHero;
    clip->play(animationList[changeIndex_]);
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(clip);
    isChage_ = true;
    std::weak_ptr<HeroShow> weak = std::static_pointer_cast<HeroShow>(shared_from_this());
    // Runs from inside changeKey. The comparison ignores a clip that has since been replaced, and
    // clearing isChage_ lets the next tap through.
    clip->animationComplete.addOnce([weak](SpriterClip& c) {
        auto self = weak.lock();
        if (!self || self->_viewHero.get() != &c) return;
        c.play("idle");
        self->isChage_ = false;
    });
    if (_isTouchable) com::dialog::DialogMgr::instance()->openByName("HeroSkillDialog", _heroData);
}

void HeroShow::play() {
    if (!_viewHero || _viewHero->isPlaying()) return;
    _viewHero->play("idle");
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(_viewHero);
}

void HeroShow::stop() {
    if (!_viewHero) return;
    _viewHero->stop();
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(_viewHero.get());
}

void HeroShow::dispose() {
    if (isDisposed()) return;
    ++load_;
    removeClip();
    if (_assets) _assets->dispose();
    _assets.reset();
    _heroData.reset();
    _isTouchable = false;
    changeIndex_ = 0;
    complate.removeAll();
    View::dispose();
}

}  // namespace spriter
