#pragma once
#include <deque>

namespace engine {

// Scroll physics along one axis, driven by advance(seconds): finger drags with elastic edges, a throw
// whose speed decays, a snap back to the edge, snapping to pages, and eased moves to a position.
// Positions grow as the content moves towards the start (up or left).
class ScrollAxis {
public:
    // Resistance of the content beyond an edge while dragged (0..1 of the finger's travel).
    float elasticity = 0.33f;
    bool elastic = true;
    // Speed kept per millisecond of a throw.
    float decelerationRate = 0.998f;
    float bounceDuration = 0.5f;
    float pageThrowDuration = 0.5f;
    // A release at least this fast (units per second) turns the page in its direction.
    float pageThrowVelocity = 300;

    float position() const { return position_; }
    float min() const { return min_; }
    float max() const { return max_; }
    // A position set from outside stops any motion and is kept within the bounds.
    void setPosition(float p);
    // New bounds keep the position inside them unless a drag or motion runs.
    void setBounds(float min, float max);
    // 0: no paging. Pages start at min + k * pageSize; the last page may start at max.
    void setPageSize(float size) { pageSize_ = size; }
    float pageSize() const { return pageSize_; }
    int pageIndex() const;
    int pageCount() const;

    void beginDrag(float touch);
    void dragTo(float touch);
    void endDrag();
    bool dragging() const { return mode_ == Mode::Dragging; }

    // Moves to `target` (clamped) over `duration` seconds, or at once when duration <= 0.
    void scrollTo(float target, float duration);
    void scrollToPage(int page, float duration);
    void stop();
    // True while dragging, throwing, bouncing or moving to a target.
    bool isScrolling() const { return mode_ != Mode::Idle; }
    bool isAnimating() const { return mode_ == Mode::Throwing || mode_ == Mode::Animating; }
    float velocity() const { return velocity_; }

    void advance(float seconds);

private:
    enum class Mode { Idle, Dragging, Throwing, Animating };
    float clamp(float p) const;
    float releaseVelocity() const;
    void settle();

    Mode mode_ = Mode::Idle;
    float position_ = 0, min_ = 0, max_ = 0;
    float pageSize_ = 0;
    double clock_ = 0;
    // Dragging
    float dragStartPosition_ = 0, dragStartTouch_ = 0;
    int dragStartPage_ = 0;
    struct Sample {
        double time;
        float position;
    };
    std::deque<Sample> samples_;
    // Throwing
    float velocity_ = 0;
    // Animating
    float from_ = 0, to_ = 0, duration_ = 0, elapsed_ = 0;
};

}  // namespace engine
