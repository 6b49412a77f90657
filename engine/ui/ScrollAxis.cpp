/*
 * Holds one scroll position and moves it by finger, throw or eased animation, with mode_ saying
 * which one is in charge. beginDrag and dragTo record positions stamped with clock_, and endDrag
 * turns them into a page turn, a bounce or a throw. advance() then moves the position frame by
 * frame until the mode is Idle again. It must also run during a drag, because only advance() moves
 * the clock that the release speed is measured by.
 */
#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kStopVelocity = 10;    // units per second under which a throw ends
constexpr double kSampleWindow = 0.1;  // seconds of finger history used for the release speed
constexpr float kOvershootDecay = 25;  // per second, beyond an edge
}  // namespace

float ScrollAxis::clamp(float p) const {
    return std::clamp(p, min_, std::max(min_, max_));
}

void ScrollAxis::setPosition(float p) {
    mode_ = Mode::Idle;
    velocity_ = 0;
    position_ = clamp(p);
}

void ScrollAxis::setBounds(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    // A drag or throw is left alone here even if it now lies outside; endDrag and settle bring it
    // back. A running animation only gets its target moved inside.
    if (mode_ == Mode::Idle) position_ = clamp(position_);
    if (mode_ == Mode::Animating) to_ = clamp(to_);
}

int ScrollAxis::pageIndex() const {
    if (pageSize_ <= 0) return 0;
    int page = static_cast<int>(std::lround((position_ - min_) / pageSize_));
    return std::clamp(page, 0, pageCount() - 1);
}

int ScrollAxis::pageCount() const {
    if (pageSize_ <= 0) return 1;
    // The small subtraction keeps rounding noise from adding a page. With pages of 100, a range of
    // 200 gives 3 pages and a range of 250 gives 4, starting at 0, 100, 200 and 250.
    return 1 + static_cast<int>(std::ceil((max_ - min_) / pageSize_ - 1e-3f));
}

void ScrollAxis::beginDrag(float touch) {
    mode_ = Mode::Dragging;
    velocity_ = 0;
    dragStartPosition_ = position_;
    dragStartTouch_ = touch;
    dragStartPage_ = pageIndex();
    samples_.clear();
    samples_.push_back({clock_, position_});
}

void ScrollAxis::dragTo(float touch) {
    if (mode_ != Mode::Dragging) return;
    // Computed from the start of the drag, not from the last position, so the resistance below is
    // applied once. With min at 0 and elasticity 0.33, a finger 100 units past the edge shows the
    // content at -33.
    float raw = dragStartPosition_ - (touch - dragStartTouch_);
    float lo = min_, hi = std::max(min_, max_);
    if (raw < lo) raw = elastic ? lo + (raw - lo) * elasticity : lo;
    if (raw > hi) raw = elastic ? hi + (raw - hi) * elasticity : hi;
    position_ = raw;
    samples_.push_back({clock_, position_});
    while (samples_.size() > 2 && clock_ - samples_.front().time > kSampleWindow) samples_.pop_front();
}

float ScrollAxis::releaseVelocity() const {
    if (samples_.size() < 2) return 0;
    const Sample& last = samples_.back();
    // A finger that rested before lifting throws nothing.
    if (clock_ - last.time > kSampleWindow) return 0;
    // Speed is taken over the oldest sample within the window before the last one: from 50 to 80
    // in 0.05 seconds gives 600 units per second.
    const Sample* first = &samples_.front();
    for (const Sample& s : samples_)
        if (last.time - s.time <= kSampleWindow) {
            first = &s;
            break;
        }
    double dt = last.time - first->time;
    // Samples taken between two calls of advance() share one time and give no speed.
    if (dt <= 0) return 0;
    return static_cast<float>((last.position - first->position) / dt);
}

void ScrollAxis::endDrag() {
    if (mode_ != Mode::Dragging) return;
    float v = releaseVelocity();
    samples_.clear();
    mode_ = Mode::Idle;
    if (pageSize_ > 0) {
        int page = static_cast<int>(std::lround((position_ - min_) / pageSize_));
        // A fast release counts from the page where the drag began, not from the nearest one. The
        // clamp then limits any drag to one page: from page 2, a slow release near page 4 goes to
        // page 3.
        if (std::fabs(v) >= pageThrowVelocity) page = dragStartPage_ + (v > 0 ? 1 : -1);
        page = std::clamp(page, dragStartPage_ - 1, dragStartPage_ + 1);
        scrollToPage(page, pageThrowDuration);
        return;
    }
    if (position_ < min_ || position_ > max_) {
        scrollTo(clamp(position_), bounceDuration);
        return;
    }
    if (std::fabs(v) > kStopVelocity) {
        mode_ = Mode::Throwing;
        velocity_ = v;
    }
}

void ScrollAxis::scrollTo(float target, float duration) {
    target = clamp(target);
    velocity_ = 0;
    if (duration <= 0 || target == position_) {
        position_ = target;
        mode_ = Mode::Idle;
        return;
    }
    mode_ = Mode::Animating;
    from_ = position_;
    to_ = target;
    duration_ = duration;
    elapsed_ = 0;
}

void ScrollAxis::scrollToPage(int page, float duration) {
    page = std::clamp(page, 0, pageCount() - 1);
    // The last page may lie past max_; scrollTo clamps it, so with a range of 250 page 3 of size
    // 100 lands at 250, not 300.
    scrollTo(min_ + static_cast<float>(page) * std::max(pageSize_, 0.f), duration);
}

void ScrollAxis::stop() {
    if (mode_ == Mode::Dragging) samples_.clear();
    mode_ = Mode::Idle;
    velocity_ = 0;
    position_ = clamp(position_);
}

void ScrollAxis::settle() {
    // A throw that ran out beyond an elastic edge becomes an animation back to it; without
    // elasticity the position jumps to the edge.
    if (position_ < min_ || position_ > max_) {
        if (elastic) {
            scrollTo(clamp(position_), bounceDuration);
            return;
        }
        position_ = clamp(position_);
    }
    mode_ = Mode::Idle;
    velocity_ = 0;
}

void ScrollAxis::advance(float seconds) {
    if (seconds <= 0) return;
    clock_ += seconds;
    if (mode_ == Mode::Throwing) {
        bool outside = position_ < min_ || position_ > max_;
        // Exact integration of v(t) = v0 * e^(k t), so the path does not depend on the frame length.
        float k = outside ? -kOvershootDecay : std::log(decelerationRate) * 1000.f;
        // k must not be 0, as it divides below, so decelerationRate has to stay under 1. At 0.998,
        // k is about -2, and a throw slowing from 1000 to 10 units per second covers roughly 495
        // units.
        float decay = std::exp(k * seconds);
        float next = position_ + velocity_ * (decay - 1) / k;
        velocity_ *= decay;
        if (!outside && (next < min_ || next > max_)) {
            if (!elastic) {
                position_ = clamp(next);
                mode_ = Mode::Idle;
                velocity_ = 0;
                return;
            }
        }
        position_ = next;
        // Moving back inside from beyond an edge is the bounce's job.
        if ((position_ < min_ && velocity_ > 0) || (position_ > max_ && velocity_ < 0)) velocity_ = 0;
        if (std::fabs(velocity_) < kStopVelocity) settle();
        return;
    }
    if (mode_ == Mode::Animating) {
        elapsed_ += seconds;
        float t = std::min(1.f, elapsed_ / duration_);
        // Cubic ease-out: half the time covers 0.875 of the way.
        float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        position_ = from_ + (to_ - from_) * eased;
        if (t >= 1) {
            position_ = to_;
            mode_ = Mode::Idle;
        }
    }
}

}  // namespace engine
