/*
 * Rebuilds a row of star images on each call, disposing the old ones first; a value of zero or
 * less leaves the row empty.
 */
#include "client/game/view/heroHall/render/StarBarRender.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"

namespace game::view::heroHall::render {

void StarBarRender::updataStar(int value, float scale) {
    while (numChildren() > 0) removeChildAt(0, true);
    for (int i = 0; i < value; ++i) {
        auto star = std::make_shared<engine::Image>(viewBase::LayoutKit::texture(LIT));
        star->setScale(scale);
        star->setTouchable(false);
        // A star 24 wide makes a step of 20: 0, 20, 40.
        star->setX(static_cast<float>(i) * (star->width() - 4));
        addChild(star);
    }
}

}  // namespace game::view::heroHall::render
