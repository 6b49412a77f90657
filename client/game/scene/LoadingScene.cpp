/*
 * Draws the logo, progress bar and status line, and turns percentages into bar position, text and
 * layout. A subclass calls buildPresentation first, then feeds setRatio, which seeks the bar,
 * writes the text and places both. ratio_ is shared with the subclasses, which put it back to 0
 * when a new phase starts. Logo and clip may both be missing, and the layout still works.
 */
#include "client/game/scene/LoadingScene.h"

#include <algorithm>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/AssetMgr.h"
#include "client/spriter/AnimationCreator.h"
#include "client/spriter/SpriterClip.h"
#include "client/spriter/core/Animation.h"
#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace game::scene {

using common::Constants;

namespace {
constexpr float kFallbackWidth = 480;
constexpr float kFallbackHeight = 14;
}  // namespace

float LoadingScene::designWidth() const {
    return static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth
                                                          : Constants::standardWidth);
}

// Without a picture, image stays null and bg_height 0, so place() starts from the top of the
// screen.
void LoadingScene::takeOverLogo() {
    auto logo = common::Assets::Logo_IMAGE;
    if (!logo) {
        logo = common::Assets::getImage(common::Assets::Picture::Logo);
        if (!logo) return;
        // Centred, then raised by 80: a logo 200 high on a height of 640 gets y = 220 - 80 = 140.
        logo->setPosition((designWidth() - logo->width()) / 2,
                          (static_cast<float>(Constants::standardHeight) - logo->height()) / 2 - 80);
    } else {
        // The native display works in scaled pixels, the scene in design units. At scale 2, x 200
        // and width 400 become 100 and 200. All four values are read before the logo is detached
        // and resized.
        const auto s = static_cast<float>(Constants::scale > 0 ? Constants::scale : 1);
        const float x = logo->x() / s, y = logo->y() / s;
        const float w = logo->width() / s, h = logo->height() / s;
        logo->removeFromParent();
        // Clearing the shared pointer makes the next loading scene build its own logo rather than
        // pull this one out of its parent.
        common::Assets::Logo_IMAGE.reset();
        logo->setWidth(w);
        logo->setHeight(h);
        logo->setPosition(x, y);
    }
    image = logo;
    bg_height = image->height();
    addChild(image);
}

void LoadingScene::buildPresentation(float textHeight) {
    takeOverLogo();
    // A failed clip must not stop loading: progressbar stays null and the two quads take its
    // place.
    try {
        progressbar = spriter::AnimationCreator::instance()->create(BAR, manager::AssetMgr::instance());
    } catch (const std::exception& e) {
        engine::log::warn(std::string("loading scene: no progress bar clip: ") + e.what());
    }
    if (progressbar) {
        addChild(progressbar);
    } else {
        fallbackBack_ = std::make_shared<engine::Quad>(kFallbackWidth, kFallbackHeight,
                                                       engine::Color{0x30, 0x30, 0x30, 0xff});
        fallbackBar_ =
            std::make_shared<engine::Quad>(1, kFallbackHeight, engine::Color{0xf0, 0xb0, 0x30, 0xff});
        fallbackBar_->setVisible(false);
        addChild(fallbackBack_);
        addChild(fallbackBar_);
    }
    titleTxt = engine::TextField::create(com::view::ViewRuntime::fonts(), 960, textHeight);
    auto format = titleTxt->format();
    format.size = 24;
    format.color = 0xffffff;
    format.hAlign = engine::HAlign::Center;
    titleTxt->setFormat(format);
    titleTxt->setTouchable(false);
    // A provisional spot in mid-screen, used until the first place() moves the text under the bar.
    titleTxt->setPosition((designWidth() - 960) / 2,
                          (static_cast<float>(Constants::standardHeight) - textHeight) / 2);
    addChild(titleTxt);
}

void LoadingScene::setText(const std::string& value) {
    if (titleTxt) titleTxt->setText(value);
}

std::string LoadingScene::text() const {
    return titleTxt ? titleTxt->text() : std::string();
}

void LoadingScene::seekBar(double percent) {
    // Out-of-range input is clamped, so -1 gives 0 and 101 gives 1.
    barPosition_ = std::clamp(percent / 100.0, 0.0, 1.0);
    if (progressbar) {
        // The first play makes the clip current so that its length can be read; the second starts
        // at the wanted time. For 50 percent of a length of 2000 that is 1000. The update adds no
        // time, and stop holds the clip there.
        progressbar->play(BAR);
        const auto& anim = progressbar->animation();
        const double length = anim ? anim->length : 0;
        progressbar->play(BAR, barPosition_ * length);
        progressbar->update(0, true);
        progressbar->stop();
    } else if (fallbackBar_) {
        fallbackBar_->setVisible(barPosition_ > 0);
        // The width never drops below 1; half progress gives 240 of 480.
        fallbackBar_->setWidth(std::max(1.0f, kFallbackWidth * static_cast<float>(barPosition_)));
    }
}

void LoadingScene::place() {
    // A logo at y 140 and 200 high puts the bar at 360; the plain bar then ends at 374 and the
    // text starts at 394.
    const float top = (image ? image->y() : 0) + bg_height + 20;
    float barBottom = top;
    if (progressbar) {
        progressbar->setX((designWidth() - progressbar->width()) / 2);
        progressbar->setY(top);
        barBottom = top + progressbar->height();
    } else if (fallbackBack_) {
        fallbackBack_->setPosition((designWidth() - kFallbackWidth) / 2, top);
        fallbackBar_->setPosition(fallbackBack_->x(), top);
        barBottom = top + kFallbackHeight;
    }
    if (titleTxt) titleTxt->setPosition((designWidth() - titleTxt->width()) / 2, barBottom + 20);
}

void LoadingScene::setRatio(int value, const std::string& loaderText) {
    // Keeps the bar from running backwards: with ratio_ at 40, another 40 is ignored, while 41
    // seeks to 40 percent and shows "41 %".
    if (value <= ratio_) return;
    ratio_ = value;
    seekBar(value - 1);
    setText(loaderText + " " + std::to_string(value) + " %");
    place();
}

void LoadingScene::dispose() {
    // The pointers are null afterwards, so a second call skips them, a late setText does nothing
    // and text() returns an empty string.
    if (progressbar) progressbar->dispose();
    progressbar.reset();
    if (titleTxt) titleTxt->removeFromParent(true);
    titleTxt.reset();
    if (image) image->removeFromParent(true);
    image.reset();
    BaseScene::dispose();
}

}  // namespace game::scene
