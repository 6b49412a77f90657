/*
 * Puts a half-transparent picture behind a sprite's content and can report taps on it.
 * showBackground replaces any earlier picture, and onBackgroundTouch passes a finished tap to the
 * onCloseBackground hook of the subclass.
 */
#include "client/com/components/ZRSprite.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Constants.h"
#include "client/game/common/ZRSession.h"
#include "engine/display/Stage.h"

namespace com::components {

using game::common::Constants;

void ZRSprite::showBackground(bool isClickColse, float x, float y, float maxWidth, float maxHeight) {
    if (background) {
        background->removeFromParent(true);
        background.reset();
    }
    auto picture = game::common::Assets::getImage(game::common::Assets::Picture::Alpha_Backgroud);
    picture->setAlpha(0.5f);
    float stageW = static_cast<float>(Constants::FullScreenWidth),
          stageH = static_cast<float>(Constants::FullScreenHeight);
    const auto& chat = game::common::ZRSession::layerChat();
    // Without a chat layer the runtime's stage is asked, and if there is no stage the full-screen
    // constants serve as the size.
    if (auto* stage = chat ? chat->stage() : com::view::ViewRuntime::stage()) {
        stageW = stage->stageWidth();
        stageH = stage->stageHeight();
    }
    const float scale = static_cast<float>(Constants::scale);
    picture->setWidth(maxWidth != 0 ? maxWidth * scale : stageW * 2);
    picture->setHeight(maxHeight != 0 ? maxHeight * scale : stageH * 2);
    // Half the excess goes to each side: a picture 2000 wide on a full screen of 1000 gets x =
    // -(2000 - 1000) / 2 = -500.
    picture->setX(x == 0 ? -(picture->width() - static_cast<float>(Constants::FullScreenWidth)) / 2 : 0);
    picture->setY(y == 0 ? -(picture->height() - static_cast<float>(Constants::FullScreenHeight)) / 2 : 0);
    picture->setTouchable(isClickColse);
    if (isClickColse) picture->addEventListener(engine::Event::TOUCH, this, &ZRSprite::onBackgroundTouch);
    background = picture;
    addChildAt(picture, 0);
}

void ZRSprite::onBackgroundTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(background.get(), engine::TouchPhase::Ended);
    // The touch must have ended on the background itself, so taps on the content in front do not
    // close it.
    if (touch && touch->target() == background.get()) onCloseBackground();
}

void ZRSprite::setToCenter(float, float) {
    const float scale = static_cast<float>(Constants::scale);
    setX((static_cast<float>(Constants::FullScreenWidth) - width()) / 2 * scale);
    setY((static_cast<float>(Constants::FullScreenHeight) - height()) / 2 * scale);
}

void ZRSprite::dispose() {
    // Gives up this reference first; a background still among the children is left to the base
    // class.
    background.reset();
    Sprite::dispose();
}

}  // namespace com::components
