/*
 * Moves a target through a table of y offsets as the juggler advances time, then puts it back to
 * 0. The target is held weakly, so a shake does not keep it alive and simply finishes once it is
 * gone or disposed.
 */
#include "client/com/scene/ShakeScreen.h"

#include <cmath>

#include "client/com/view/ViewRuntime.h"
#include "engine/anim/Juggler.h"

namespace com::scene {

ShakeScreen::ShakeScreen(const engine::Ptr<engine::DisplayObject>& target, double seconds)
    : target_(target), duration_(seconds) {}

void ShakeScreen::start() {
    com::view::ViewRuntime::juggler().add(shared_from_this());
}

void ShakeScreen::finish() {
    done_ = true;
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(this);
}

void ShakeScreen::advanceTime(double elapsed) {
    if (done_) return;
    elapsed_ += elapsed;
    const double ms = elapsed_ * 1000;
    // A step needs more than 50 ms since the last one. With 20 ms frames, steps fall at 60, 120
    // and so on up to 960 ms; a 1 second shake then ends at 1020 ms.
    if (ms - static_cast<double>(lastStepMs_) <= 50) return;
    lastStepMs_ = static_cast<std::int64_t>(std::floor(ms));
    auto target = target_.lock();
    if (!target || target->isDisposed()) {
        finish();
        return;
    }
    if (elapsed_ < duration_) {
        target->setY(offsets[static_cast<std::size_t>(step_ % 8)]);
        ++step_;
    } else {
        finish();
        target->setY(0);
    }
}

}  // namespace com::scene
