/*
 * Counts down by comparing clock readings instead of subtracting one per tick, so a late or
 * skipped tick does not shift the result. start stores the inputs and schedules a repeating call;
 * tick recomputes the rest and, at zero, stops itself, writes the final text and runs the end
 * callback.
 */
#include "client/game/view/component/CountdownText.h"

#include <cmath>

#include "client/com/view/ViewRuntime.h"
#include "client/game/view/data/Data.h"
#include "engine/anim/Juggler.h"

namespace game::view::component {

std::string CountdownText::text(int seconds) {
    return seconds <= 0 ? "00:00:00" : data::Data::format(seconds);
}

// With 60 seconds started at 1000 ms, a reading of 3500 ms gives 57.5, cut to 57.
int CountdownText::left(int total, double startMs, double nowMs) {
    return static_cast<int>(std::trunc(total - (nowMs - startMs) / 1000));
}

void CountdownText::start(const engine::Ptr<engine::TextField>& field, int total, double startMs,
                          std::function<void()> onEnd) {
    stop();
    field_ = field;
    total_ = total;
    startMs_ = startMs;
    onEnd_ = std::move(onEnd);
    if (!com::view::ViewRuntime::hasJuggler()) return;
    // The callback holds a raw `this`; the weak flag expires with the object, so a call arriving
    // afterwards does nothing.
    std::weak_ptr<bool> alive = alive_;
    tick_ = com::view::ViewRuntime::juggler().delayCall(
        [this, alive] {
            if (alive.lock()) tick();
        },
        1);
    // A repeat count of 0 keeps the call coming every second until stop cancels it.
    tick_->setRepeatCount(0);
}

void CountdownText::stop() {
    if (tick_) tick_->cancel();
    tick_.reset();
}

void CountdownText::tick() {
    const int r = left(total_, startMs_, data::Data::clockNow());
    auto field = field_.lock();
    if (r > 0) {
        if (field) field->setText(text(r));
        return;
    }
    // Stopping comes before the callback so that the callback may call start again without its new
    // tick being cancelled. The callback is also copied first, since such a start replaces onEnd_
    // while it runs.
    stop();
    if (field) field->setText(text(0));
    if (auto end = onEnd_) end();
}

}  // namespace game::view::component
