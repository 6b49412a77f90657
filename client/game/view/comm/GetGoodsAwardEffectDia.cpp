/*
 * Plays a reward reveal in which one clip drives the timing: a callback at the given frame lays
 * out the icons, and the clip's first end closes the dialog. init lays an invisible quad over the
 * full screen, and hitTest offers it for touches that nothing else takes, so a tap can close the
 * reveal early. open accepts either the typed parameter or a map, which paramFromMap converts.
 * Taps and clip callbacks can come in either order, so the handlers check isDisposed, and shown_
 * keeps the icons from being laid out twice.
 */
#include "client/game/view/comm/GetGoodsAwardEffectDia.h"

#include <algorithm>
#include <map>
#include <string>

#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/base/BaseIcon.h"
#include "client/game/common/Constants.h"
#include "client/game/data/IconData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"
#include "engine/anim/Juggler.h"

namespace game::view::comm {

using common::Constants;

GetGoodsAwardEffectDia::GetGoodsAwardEffectDia() : Dialog(true) {}

void GetGoodsAwardEffectDia::init() {
    setName("GetGoodsAwardEffectDia");
    // Each side is at least 1, so a screen size that is still 0 does not make an empty quad.
    touchQuad_ = std::make_shared<engine::Quad>(static_cast<float>(std::max(Constants::FullScreenWidth, 1)),
                                                static_cast<float>(std::max(Constants::FullScreenHeight, 1)));
    touchQuad_->setAlpha(0);
    addChild(touchQuad_);
    addClickDuz(
        [this](com::view::Clickable&) {
            if (isDisposed()) return;
            // Only a tap cuts the sound short; when the clip ends by itself, clipComplete leaves
            // the sound alone.
            if (!effectSound_.empty()) com::sound::SoundManager::instance()->stopSound(effectSound_);
            if (touchQuad_) {
                // With the quad gone, hitTest has nothing left to fall back on, so a further tap
                // outside the icons is not caught here.
                touchQuad_->removeFromParent(true);
                touchQuad_.reset();
            }
            close();
        },
        true);
}

// The regular search goes first, so an icon under the finger wins over the quad. The quad is
// tested by its bounds alone, since its alpha is 0.
engine::DisplayObject* GetGoodsAwardEffectDia::hitTest(engine::Point local, bool forTouch) {
    if (auto* hit = Dialog::hitTest(local, forTouch)) return hit;
    if (!touchQuad_ || !visible() || (forTouch && !touchable()) || !touchQuad_->touchable()) return nullptr;
    return touchQuad_->getBounds(this).contains(local) ? touchQuad_.get() : nullptr;
}

void GetGoodsAwardEffectDia::open(const engine::Ptr<engine::DisplayObjectContainer>& layer,
                                  const std::any& parameter, const Callback& okFunction,
                                  const Callback& cancelFunction) {
    Dialog::open(layer, parameter, okFunction, cancelFunction);
    const AwardEffectParam fromMap = paramFromMap(parameter);
    const auto* p = std::any_cast<AwardEffectParam>(&parameter);
    // A parameter of another type, or an empty one, ends up here as the default record: no icons,
    // no clip and no sound.
    if (!p) p = &fromMap;
    listGoods = p->vector;
    effectSound_ = p->effectSound;
    const engine::Point at = p->effectPoint.value_or(engine::Point{
        static_cast<float>(Constants::virtualWidth / 2), static_cast<float>(Constants::virtualHeight / 2)});
    if (!p->effectName.empty())
        clip_ = spriter::AnimationCreator::instance()->create(p->effectName, manager::AssetMgr::instance());
    if (!effectSound_.empty()) playSound(effectSound_);
    // The animation is looked up only after play, since a clip can be created and still have none
    // of that name.
    if (clip_) clip_->play(p->effectName);
    if (!clip_ || !clip_->animation()) {
        // No such clip in the effect assets: the icons show at once and a tap closes the reveal.
        showIcons();
        return;
    }
    clip_->animation()->looping = true;
    clip_->setPosition(at.x, at.y);
    clip_->setTouchable(false);
    addChild(clip_);
    // The callbacks hold the dialog weakly: the dialog owns the clip and the clip owns the
    // callbacks, so a strong pointer would keep all of them alive in a ring.
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    // A looping clip may pass this frame again; showIcons ignores the repeats.
    clip_->addCallback(
        [self, this] {
            if (self.lock()) showIcons();
        },
        p->effectFrame);
    // The first end of the clip closes the reveal, looping or not.
    clip_->animationComplete.addOnce([self, this](spriter::SpriterClip&) {
        if (self.lock()) clipComplete();
    });
}

void GetGoodsAwardEffectDia::clipComplete() {
    if (isDisposed()) return;
    if (clip_) {
        clip_->removeFromParent();
        clip_->dispose();
        clip_.reset();
    }
    close();
}

// Callers that name the reveal by its registered name pass a map of "vector", "effectName", "effectSound"
// and "effectFrame"; the list holds icon records directly or each in an any.
GetGoodsAwardEffectDia::AwardEffectParam GetGoodsAwardEffectDia::paramFromMap(const std::any& parameter) {
    AwardEffectParam out;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // parameter yields the defaults.
    const auto* m = std::any_cast<std::map<std::string, std::any>>(&parameter);
    if (!m) return out;
    const auto field = [m](const char* key) -> const std::any* {
        const auto it = m->find(key);
        return it == m->end() ? nullptr : &it->second;
    };
    using Icon = std::shared_ptr<game::data::IconData>;
    if (const auto* v = field("vector")) {
        if (const auto* icons = std::any_cast<std::vector<Icon>>(v)) out.vector = *icons;
        // An any holds one type, so at most one of the two list forms matches. Entries of another
        // type and null icons are dropped from this form.
        if (const auto* anys = std::any_cast<std::vector<std::any>>(v))
            for (const auto& a : *anys)
                if (const auto* icon = std::any_cast<Icon>(&a); icon && *icon) out.vector.push_back(*icon);
    }
    if (const auto* v = field("effectPoint"); v && v->type() == typeid(engine::Point))
        out.effectPoint = std::any_cast<engine::Point>(*v);
    if (const auto* v = field("effectName"); v && v->type() == typeid(std::string))
        out.effectName = std::any_cast<std::string>(*v);
    if (const auto* v = field("effectSound"); v && v->type() == typeid(std::string))
        out.effectSound = std::any_cast<std::string>(*v);
    // The type must match exactly: a frame stored as a double is ignored and stays 0.
    if (const auto* v = field("effectFrame"); v && v->type() == typeid(int))
        out.effectFrame = std::any_cast<int>(*v);
    return out;
}

void GetGoodsAwardEffectDia::showIcons() {
    // An empty list returns before shown_ is set, so it does not use up the one layout.
    if (shown_ || isDisposed() || listGoods.empty()) return;
    shown_ = true;
    const std::size_t n = listGoods.size();
    // The start point shifts by half of this 50, to the right for an even count and to the left
    // for an odd one.
    const int X = Constants::virtualWidth + (n % 2 == 0 ? 50 : -50);
    const float y = static_cast<float>((Constants::virtualHeight - 100) / 2);
    // The even positions fan out to the right, the odd ones to the left, 100 apart; the left group is
    // drawn above the right one.
    for (std::size_t group = 0; group < 2; ++group) {
        const float side = group == 0 ? 1.f : -1.f;
        for (std::size_t i = group, k = 0; i < n; i += 2, ++k) {
            auto icon = std::make_shared<base::BaseIcon>(listGoods[i]);
            // Neighbours stand 100 apart: a longer name is shrunk into that width, not run into the next.
            if (const auto& name = icon->text_Name) {
                // The box shrinks around its own centre: a name at x -20 with width 140 has its
                // centre at 50, so it moves to x 0 with width 100.
                const float centre = name->x() + name->boxWidth() / 2;
                name->setBoxSize(100, name->boxHeight());
                name->setX(centre - 50);
            }
            // The cast drops the fraction, so the icons start on a whole pixel.
            const float x = static_cast<float>(static_cast<int>((static_cast<float>(X) - icon->width()) / 2));
            icon->setPosition(x, y);
            // An icon that is a button opens its item's popup; the same tap closes the reveal.
            addChild(icon);
            icons.push_back(icon);
            // Without a juggler nothing can move the icons, and they stay stacked at the start
            // point.
            if (!com::view::ViewRuntime::hasJuggler()) continue;
            engine::TweenOptions fan;
            fan.transition = "easeOutElastic";
            // Offsets from the start are 50, 150, 250 and so on to each side. Three icons, in list
            // order, end at +50, -50 and +150.
            fan.properties = {{"x", x + side * (static_cast<float>(k + 1) * 100 - 50)}};
            com::view::ViewRuntime::juggler().tween(icon, 1, fan);
        }
    }
}

// The clip goes first, then the other handles, so that none of them outlasts the base class's
// clean-up of the children.
void GetGoodsAwardEffectDia::dispose() {
    if (clip_) clip_->removeFromParent(true);
    clip_.reset();
    touchQuad_.reset();
    icons.clear();
    Dialog::dispose();
}

}  // namespace game::view::comm
