/*
 * Drifts one image across a sprite clipped to the given size. While the cloud is on the juggler,
 * advanceTime shifts the image a fixed step per call, whatever time has passed. Once the image is
 * past the right edge the cloud takes itself off the juggler and leaves a delayed call to play it
 * again.
 */
#include "client/game/view/city/Cloud.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/anim/Juggler.h"

namespace game::view::city {

Cloud::Cloud(int w, int h, const std::string& assets) : w_(w), h_(h) {
    image_ = std::make_shared<engine::Image>(view::viewBase::LayoutKit::texture(assets, 0xe8eef4a0));
    image_->setTouchable(false);
    addChild(image_);
    setTouchable(false);
    image_->setPosition(static_cast<float>(rand01() * w_), static_cast<float>(rand01() * Y));
    setClipRect(engine::Rectangle{0, 0, static_cast<float>(w_), static_cast<float>(h_)});
}

double Cloud::rand01() {
    if (random) return random();
    // One sequence with a fixed start for every cloud of the process: each cloud drifts its own way,
    // and a scripted run shows the same sky every time.
    static std::minstd_rand sky{20261229u};
    return std::uniform_real_distribution<double>(0, 1)(sky);
}

void Cloud::play() {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    auto& j = com::view::ViewRuntime::juggler();
    auto self = std::dynamic_pointer_cast<Cloud>(shared_from_this());
    // A cloud already on the juggler is not added again, so play may be repeated.
    if (!j.contains(this)) j.add(self);
}

void Cloud::stop() {
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(this);
}

void Cloud::advanceTime(double) {
    if (image_->x() > static_cast<float>(w_)) {
        // Starts fully hidden, its right edge at 0; the step below still runs once in this call.
        image_->setPosition(-image_->width(), static_cast<float>(rand01() * Y));
        stop();
        if (back_) back_->cancel();
        // Held weakly, so a waiting call does not keep a discarded cloud alive.
        std::weak_ptr<engine::DisplayObject> self = shared_from_this();
        back_ = com::view::ViewRuntime::juggler().delayCall(
            [self] {
                if (auto c = std::dynamic_pointer_cast<Cloud>(self.lock()); c && !c->isDisposed()) c->play();
            },
            rand01() * DELAY);
    }
    image_->setX(image_->x() + SPEED);
}

void Cloud::dispose() {
    stop();
    // Otherwise the pending call could outlast the cloud's removal from the juggler.
    if (back_) back_->cancel();
    back_.reset();
    Sprite::dispose();
}

}  // namespace game::view::city
