/*
 * Covers the stage with a busy indicator whose spinner is turned by a tween on the view juggler.
 * One instance is built by the first add and kept for later ones; remove stops the tween and
 * detaches the view without destroying it. Each add first runs remove, so repeated calls restart
 * the indicator instead of stacking.
 */
#include "client/com/utils/ShowLoader.h"

#include <numbers>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Constants.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Stage.h"

namespace com::utils {

using game::common::Assets;
using game::common::Constants;

ShowLoader::ShowLoader() : View(true) {}

void ShowLoader::init() {
    cover_ = Assets::getImage(Assets::Picture::Alpha_Backgroud);
    cover_->setWidth(static_cast<float>(Constants::FullScreenWidth));
    cover_->setHeight(static_cast<float>(Constants::FullScreenHeight));
    cover_->setAlpha(0.1f);
    addChild(cover_);
    spinner_ = std::make_shared<engine::Sprite>();
    spinner_->setTouchable(false);
    auto icon = Assets::getImage(Assets::Picture::LoadingICO);
    // Shifting the icon by half its size puts its middle on the sprite's origin, so the rotation
    // turns it in place.
    icon->setPosition(-icon->width() / 2, -icon->height() / 2);
    spinner_->addChild(icon);
    addChild(spinner_);
    iconBg_ = Assets::getImage(Assets::Picture::LoadingICO_BG);
    iconBg_->setVisible(false);
    iconBg_->setTouchable(false);
    addChild(iconBg_);
    engine::TextFormat format;
    format.size = 24;
    format.color = 0xFFFFFF;
    text_ = engine::TextField::create(com::view::ViewRuntime::fonts(), 960, 40, "", format);
    text_->setTouchable(false);
    addChild(text_);
}

void ShowLoader::move(float x, float y) {
    const float top = y - 40;
    spinner_->setPosition(x, top);
    iconBg_->setPosition(x - iconBg_->width() / 2, top - iconBg_->height() / 2);
    // The text field is 960 wide, so starting 480 to the left centres it on x.
    text_->setPosition(x - 480, top + spinner_->height() - 15);
}

void ShowLoader::add(const std::string& text) {
    // Without this a second add would leave two rotation tweens working on the same spinner.
    if (_instance) remove();
    if (!_instance) _instance = Clickable::create<ShowLoader>();
    auto& self = *_instance;
    self.text_->setText(text);
    auto* stage = com::view::ViewRuntime::stage();
    if (stage) {
        self.move(stage->stageWidth() / 2, stage->stageHeight() / 2);
        stage->addChild(_instance);
    }
    engine::TweenOptions spin;
    // The target is one full turn from the current angle, so a spinner stopped midway carries on
    // smoothly. With 1.5 per turn, 99999 repeats amount to practically endless spinning.
    spin.properties = {{"rotation", self.spinner_->rotation() + 2 * std::numbers::pi_v<float>}};
    spin.repeatCount = 99999;
    com::view::ViewRuntime::juggler().tween(self.spinner_, 1.5, spin);
}

void ShowLoader::remove() {
    if (!_instance) return;
    // Lets remove run when no juggler exists; the view is detached either way.
    if (com::view::ViewRuntime::hasJuggler())
        com::view::ViewRuntime::juggler().removeTweens(_instance->spinner_.get());
    _instance->removeFromParent();
}

}  // namespace com::utils
