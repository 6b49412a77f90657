/*
 * Draws a life bar from two textures and resizes it as the progress changes. The bar itself jumps
 * to the new width, while the half-transparent trail behind it is tweened there on the shared
 * juggler, which makes the lost part visible for a moment.
 */
#include "client/game/hero/HPBar.h"

#include <cmath>

#include "client/com/view/ViewRuntime.h"
#include "client/game/manager/AssetMgr.h"
#include "engine/anim/Juggler.h"

namespace game::hero {

HPBar::HPBar() {
    auto assets = game::manager::AssetMgr::instance();
    auto back = assets->getTexture("lifebg2x"), fill = assets->getTexture("lifebar2x");
    // Without its pictures the bar stays empty; the unit still plays.
    if (!back || !fill) return;
    background_ = std::make_shared<engine::Image>(back);
    trail_ = std::make_shared<engine::Image>(fill);
    bar_ = std::make_shared<engine::Image>(fill);
    // The order sets the depth: background lowest, then the trail, then the bar on top of it.
    for (const auto& i : {background_, trail_, bar_}) {
        i->setPosition(1, 17);
        addChild(i);
    }
    trail_->setAlpha(0.5f);
    // Taken before any resizing, because later widths are fractions of this one.
    fullWidth_ = std::trunc(bar_->width());
}

void HPBar::setProgress(double value) {
    if (value < 0 || value > 1) return;
    progress_ = value;
    if (!bar_) return;
    // Widths are cut to whole units: half of 87 gives 43.
    const float w = std::trunc(fullWidth_ * static_cast<float>(value));
    bar_->setWidth(w);
    if (!com::view::ViewRuntime::hasJuggler()) {
        trail_->setWidth(w);
        return;
    }
    auto& j = com::view::ViewRuntime::juggler();
    // The previous tween has to go first, or two quick changes would both drive the width. The new
    // one continues from wherever the trail is.
    j.removeTweens(trail_.get());
    j.tween(trail_, 1.0, {.properties = {{"width", w}}});
}

void HPBar::dispose() {
    if (trail_ && com::view::ViewRuntime::hasJuggler())
        com::view::ViewRuntime::juggler().removeTweens(trail_.get());
    Sprite::dispose();
}

}  // namespace game::hero
