/*
 * Builds a dimming mask with one opening from four quads: the top and bottom ones span the full
 * width, the left and right ones fill the band beside the hole. setMaskRect() stores the clamped
 * hole and lays the quads out again.
 */
#include "client/game/view/new2Guide/NewGuideMask.h"

#include <algorithm>

#include "client/game/common/Constants.h"

namespace game::view::new2Guide {

NewGuideMask::NewGuideMask() : View(false) {
    for (auto& r : rects_) {
        r = std::make_shared<engine::Quad>(1, 1, engine::Color::fromRGB(0));
        addChild(r);
    }
    setAlpha(0.5f);
    setName("NewGuideMask");
    setMaskRect(0, 0, 0, 0);
}

void NewGuideMask::setMaskRect(int x, int y, int width, int height) {
    using game::common::Constants;
    const int W = Constants::virtualWidth, H = Constants::virtualHeight;
    // A control partly off screen (or a negative size) would give negative rectangles.
    const int left = std::clamp(x, 0, W), top = std::clamp(y, 0, H);
    // The clamps keep left <= right and top <= bottom: x -20 with width 100 gives left 0, right 80
    // and w 80. An empty hole at 0, 0 leaves the bottom quad covering the whole screen.
    const int right = std::clamp(x + std::max(width, 0), left, W);
    const int bottom = std::clamp(y + std::max(height, 0), top, H);
    const int w = right - left, h = bottom - top;
    hole_ = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)};
    auto place = [](engine::Quad& q, int qx, int qy, int qw, int qh) {
        q.setPosition(static_cast<float>(qx), static_cast<float>(qy));
        q.setNaturalSize(static_cast<float>(qw), static_cast<float>(qh));
        q.setVisible(qw > 0 && qh > 0);
    };
    place(*rects_[0], 0, 0, W, top);
    place(*rects_[1], 0, top, left, h);
    place(*rects_[2], left + w, top, W - left - w, h);
    place(*rects_[3], 0, top + h, W, H - top - h);
}

}  // namespace game::view::new2Guide
