/*
 * Moves a set of properties from start to end values along an easing curve, one cycle at a time.
 * advanceTime feeds the elapsed seconds to step(), which handles at most one cycle end and hands
 * back the unused time for the next step. A single clock, currentTime_, covers waiting and
 * running: it is negative during a delay and reaches totalTime_ at the end of a cycle. Start
 * values are read on the first step past the delay, not when the property is added.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

namespace engine {
namespace {
// Bounds the work of one advance when a short, endlessly repeating tween gets a long frame.
constexpr int kMaxCyclesPerAdvance = 1000;

// Calls a copy: a callback may replace or clear itself (a handler that runs once) while it runs.
void call(const Tween::Callback& f) {
    if (!f) return;
    auto copy = f;
    copy();
}
}  // namespace

Tween::Tween(double time, std::string_view transition)
    : transition_(Transitions::get(transition)), totalTime_(std::max(0.0001, time)) {}

Tween& Tween::animate(std::string_view property, float endValue) {
    // resolve_ is set only by the constructor that takes a target.
    if (!resolve_) throw Error("tween: property '" + std::string(property) + "' needs a target");
    auto access = resolve_(property);
    if (!access) throw Error("tween: the target has no tweenable property '" + std::string(property) + "'");
    for (auto& p : properties_)
        if (p.name == property) {
            // Naming a property twice changes its end value only; a start value already read is
            // kept.
            p.end = endValue;
            return *this;
        }
    // NaN marks a start value not read yet; step() replaces it.
    properties_.push_back(Property{std::string(property), std::move(*access),
                                   std::numeric_limits<float>::quiet_NaN(), endValue});
    return *this;
}

Tween& Tween::animate(std::function<float()> get, std::function<void(float)> set, float endValue) {
    properties_.push_back(Property{
        {}, Accessor{std::move(get), std::move(set)}, std::numeric_limits<float>::quiet_NaN(), endValue});
    return *this;
}

Tween& Tween::animateFromTo(std::function<void(float)> set, float from, float to) {
    properties_.push_back(Property{{}, Accessor{nullptr, std::move(set)}, from, to});
    return *this;
}

Tween& Tween::setTransition(std::string_view name) {
    transition_ = Transitions::get(name);
    return *this;
}

Tween& Tween::setTransition(std::function<float(float)> f) {
    if (!f) throw Error("tween: transition function is empty");
    transition_ = std::move(f);
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    // Takes back the old delay before applying the new one, so the last call wins: 0.5 and then 2
    // leaves a fresh tween at -2, not -2.5.
    currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
    return *this;
}

float Tween::progress() const {
    float r = static_cast<float>(std::clamp(currentTime_ / totalTime_, 0.0, 1.0));
    // Before the start the cycle is -1, and -1 % 2 is -1 in C++, so a waiting tween does not count
    // as reversed.
    bool reversed = reverse_ && currentCycle_ % 2 == 1;
    return transition_(reversed ? 1 - r : r);
}

float Tween::endValue(std::string_view property) const {
    for (auto& p : properties_)
        if (p.name == property) return p.end;
    return std::numeric_limits<float>::quiet_NaN();
}

bool Tween::targetGone() const {
    if (!hasTarget_) return false;
    auto hold = target_.lock();
    return !hold || (disposed_ && disposed_());
}

void Tween::advanceTime(double seconds) {
    if (complete_) return;
    double left = seconds;
    // With a total of 1 and endless repeats, 2.5 seconds take three steps and end at 0.5. Time
    // left after the last permitted cycle is dropped.
    for (int i = 0; i < kMaxCyclesPerAdvance && !complete_; ++i) {
        left = step(left);
        if (left <= 0) break;
    }
}

double Tween::step(double seconds) {
    if (seconds == 0 || complete_) return 0;
    // The accessors use a raw pointer to the target, so it must be kept alive until the callbacks
    // of this step are done.
    std::shared_ptr<void> hold;
    if (hasTarget_) {
        hold = target_.lock();
        if (!hold || (disposed_ && disposed_())) {
            complete_ = true;
            return 0;
        }
    }
    double previous = currentTime_;
    double rest = totalTime_ - currentTime_;
    double carry = seconds > rest ? seconds - rest : 0;
    currentTime_ = std::min(totalTime_, currentTime_ + seconds);
    if (currentTime_ <= 0) return 0;  // still in the delay

    // The cycle leaves -1 only here, so onStart runs once and not again after a repeat delay.
    if (currentCycle_ < 0 && previous <= 0 && currentTime_ > 0) {
        ++currentCycle_;
        call(onStart_);
    }
    float ratio = static_cast<float>(currentTime_ / totalTime_);
    bool reversed = reverse_ && currentCycle_ % 2 == 1;
    float eased = transition_(reversed ? 1 - ratio : ratio);
    for (auto& p : properties_) {
        // Read after onStart, so that callback can still set the starting value. Later cycles
        // reuse it.
        if (std::isnan(p.start)) p.start = p.access.get ? p.access.get() : 0;
        p.access.set(p.start + (p.end - p.start) * eased);
    }
    call(onUpdate_);

    if (previous < totalTime_ && currentTime_ >= totalTime_) {
        // The count includes the first run: 3 gives two repeats and is down to 1 when the last
        // cycle ends. Zero never reaches the completion branch.
        if (repeatCount_ == 0 || repeatCount_ > 1) {
            currentTime_ = -repeatDelay_;
            ++currentCycle_;
            if (repeatCount_ > 1) --repeatCount_;
            call(onRepeat_);
        } else {
            // Set before the callback, so onComplete already sees the tween as complete.
            complete_ = true;
            call(onComplete_);
            return 0;
        }
    }
    return carry;
}

}  // namespace engine
