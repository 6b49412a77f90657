/*
 * Shows a view port sprite through a clipped window and moves it with two ScrollAxis objects, h_
 * and v_. Changes to size, policy or paging only invalidate; validate() later measures the content
 * and gives the axes their bounds and page sizes. Touches drive the axes while a finger drags, and
 * the frame handler advances them afterwards. Position changes are shown through applyPosition(),
 * which moves the view port, lets subclasses lay out content and updates the bars. SCROLL follows
 * a changed position, and SCROLL_COMPLETE the end of scrolling as seen by the frame handler.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kBarThickness = 4;
constexpr float kBarMinLength = 12;
}  // namespace

Scroller::Scroller() : viewPort_(std::make_shared<Sprite>()) {
    addChild(viewPort_);
    for (auto* bar : {&hBar_, &vBar_}) {
        *bar = std::make_shared<Quad>(kBarThickness, kBarThickness, Color{200, 200, 200, 255});
        (*bar)->setAlpha(0.6f);
        (*bar)->setTouchable(false);
        (*bar)->setVisible(false);
        // Added after the view port, so the bars are drawn over the content.
        addChild(*bar);
    }
    addEventListener(Event::TOUCH, this, &Scroller::onTouch);
    addEventListener(Event::ENTER_FRAME, this, &Scroller::onEnterFrame);
}

Scroller::~Scroller() = default;

void Scroller::dispose() {
    h_.stop();
    v_.stop();
    Sprite::dispose();
}

void Scroller::setSize(float width, float height) {
    width = std::max(0.f, width);
    height = std::max(0.f, height);
    if (width == viewWidth_ && height == viewHeight_) return;
    viewWidth_ = width;
    viewHeight_ = height;
    setClipRect(Rectangle{0, 0, viewWidth_, viewHeight_});
    invalidate();
}

void Scroller::setHorizontalScrollPolicy(ScrollPolicy p) {
    if (p == hPolicy_) return;
    hPolicy_ = p;
    if (p == ScrollPolicy::Off) h_.stop();
    invalidate();
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy p) {
    if (p == vPolicy_) return;
    vPolicy_ = p;
    if (p == ScrollPolicy::Off) v_.stop();
    invalidate();
}

void Scroller::setPaging(Paging p) {
    // List sets it on every measure: an unchanged value must not ask for another one.
    if (p == paging_) return;
    paging_ = p;
    invalidate();
}

void Scroller::setHorizontalScrollPosition(float p) {
    // The bounds must be current first, or the new position would be clamped to the range of the
    // old content.
    validate();
    float old = h_.position();
    bool moving = h_.isScrolling();
    h_.setPosition(p);
    // An unchanged position still goes on if a motion was stopped, because floating bars depend on
    // whether the scroller is moving.
    if (old == h_.position() && !moving) return;
    applyPosition();
    if (old != h_.position()) dispatchEventWith(SCROLL);
}
void Scroller::setVerticalScrollPosition(float p) {
    validate();
    float old = v_.position();
    bool moving = v_.isScrolling();
    v_.setPosition(p);
    if (old == v_.position() && !moving) return;
    applyPosition();
    if (old != v_.position()) dispatchEventWith(SCROLL);
}

void Scroller::scrollToPosition(float x, float y, float duration) {
    validate();
    float oldX = h_.position(), oldY = v_.position();
    // NaN leaves an axis as it is, so one direction can be scrolled without disturbing the other.
    // With a duration above 0 the position changes in later frames, and the event comes from
    // there.
    if (!std::isnan(x)) h_.scrollTo(x, duration);
    if (!std::isnan(y)) v_.scrollTo(y, duration);
    applyPosition();
    if (oldX != h_.position() || oldY != v_.position()) dispatchEventWith(SCROLL);
}

void Scroller::scrollToPage(int horizontalPage, int verticalPage, float duration) {
    validate();
    float oldX = h_.position(), oldY = v_.position();
    if (h_.pageSize() > 0) h_.scrollToPage(horizontalPage, duration);
    if (v_.pageSize() > 0) v_.scrollToPage(verticalPage, duration);
    applyPosition();
    if (oldX != h_.position() || oldY != v_.position()) dispatchEventWith(SCROLL);
}

void Scroller::stopScrolling() {
    h_.stop();
    v_.stop();
    dragging_ = false;
    applyPosition();
}

void Scroller::measureContent(float& width, float& height) {
    // Bounds are taken in the view port's own coordinates, so the scroll position does not affect
    // them. The size counts from the origin: a child reaching from -20 to 300 gives a width of
    // 300.
    Rectangle b = viewPort_->getBounds(viewPort_.get());
    width = std::max(0.f, b.right());
    height = std::max(0.f, b.bottom());
}

void Scroller::validate() {
    // validating_ keeps a measureContent() that calls back into validate() from recursing.
    if (!dirty_ || validating_) return;
    validating_ = true;
    // Cleared before measuring, so a change reported during the measuring is kept for the next
    // call.
    dirty_ = false;
    // Decided against the old maximum, before the new bounds replace it. At 500 of 500, content
    // that grows by 100 moves the position to 600; a user who has scrolled up or is still
    // scrolling is not pulled down.
    bool pin = stickToBottom_ && v_.position() >= v_.max() - 0.5f && !v_.isScrolling();
    float cw = 0, ch = 0;
    measureContent(cw, ch);
    h_.setBounds(0, std::max(0.f, cw - viewWidth_));
    v_.setBounds(0, std::max(0.f, ch - viewHeight_));
    if (pin) v_.setPosition(v_.max());
    // Set after measureContent(), which may itself change the paging.
    h_.setPageSize(paging_ == Paging::Horizontal ? viewWidth_ : 0);
    v_.setPageSize(paging_ == Paging::Vertical ? viewHeight_ : 0);
    validating_ = false;
    applyPosition();
}

void Scroller::applyPosition() {
    // Positions grow towards the end of the content, so the view port moves the opposite way.
    viewPort_->setPosition(-h_.position(), -v_.position());
    layoutContent();
    updateBars();
}

void Scroller::setScrollBarDisplay(ScrollBarDisplay d) {
    barDisplay_ = d;
    updateBars();
}

void Scroller::updateBars() {
    auto place = [&](Quad& bar, const ScrollAxis& axis, float view, bool vertical) {
        float range = axis.max() - axis.min();
        bool show = barDisplay_ == ScrollBarDisplay::Fixed ||
                    (barDisplay_ == ScrollBarDisplay::Float && isScrolling());
        if (!show || range <= 0 || view <= 0) {
            bar.setVisible(false);
            return;
        }
        // Shorter past an edge, as the content is pulled.
        float over = std::max(axis.min() - axis.position(), axis.position() - axis.max());
        // The bar takes the share of the view that the view takes of the content. A view of 200
        // over content of 800 gives 50, and at half the range the bar sits at 75. Pulled 20 past
        // an edge, it shrinks to 30.
        float length = std::max(kBarMinLength, view * view / (view + range) - std::max(0.f, over));
        float t = std::clamp((axis.position() - axis.min()) / range, 0.f, 1.f);
        float at = t * (view - length);
        if (vertical) {
            bar.setNaturalSize(kBarThickness, length);
            bar.setPosition(viewWidth_ - kBarThickness - 1, at);
        } else {
            bar.setNaturalSize(length, kBarThickness);
            bar.setPosition(at, viewHeight_ - kBarThickness - 1);
        }
        bar.setVisible(true);
    };
    place(*hBar_, h_, viewWidth_, false);
    place(*vBar_, v_, viewHeight_, true);
}

bool Scroller::canScroll(const ScrollAxis& axis, ScrollPolicy policy) const {
    if (policy == ScrollPolicy::Off) return false;
    // With the policy On, content that fits the view can still be dragged, which lets an elastic
    // axis be pulled and bounce back.
    return policy == ScrollPolicy::On || axis.max() > axis.min();
}

DisplayObject* Scroller::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // Content outside the view is clipped and must not take touches. Inside it, the scroller
    // itself answers for empty spots, so a drag can start between children.
    if (local.x < 0 || local.y < 0 || local.x >= viewWidth_ || local.y >= viewHeight_) return nullptr;
    DisplayObject* hit = Sprite::hitTest(local, forTouch);
    return hit ? hit : this;
}

void Scroller::onTouch(TouchEvent& e) {
    const Touch* t = e.getTouch(this);
    if (!t) return;
    Point p = t->getLocation(this);
    switch (t->phase()) {
        case TouchPhase::Began:
            validate();
            // A finger on moving content catches it: a throw, a bounce or an eased move stops here, and
            // this press is then no tap.
            pressStoppedMotion_ = h_.isAnimating() || v_.isAnimating();
            if (pressStoppedMotion_) {
                h_.stop();
                v_.stop();
                applyPosition();
            }
            pressing_ = true;
            dragging_ = false;
            pressStart_ = p;
            break;
        case TouchPhase::Moved: {
            if (!pressing_) break;
            bool canH = canScroll(h_, hPolicy_), canV = canScroll(v_, vPolicy_);
            if (!dragging_) {
                float dx = p.x - pressStart_.x, dy = p.y - pressStart_.y;
                // Only travel along a scrollable axis counts, so a vertical swipe over a
                // horizontal scroller starts no drag. Once one axis passes the threshold, both
                // scrollable axes join in.
                if ((canH && std::fabs(dx) > TOUCH_THRESHOLD) || (canV && std::fabs(dy) > TOUCH_THRESHOLD)) {
                    dragging_ = true;
                    // The content follows the finger from where it pressed.
                    if (canH) h_.beginDrag(pressStart_.x);
                    if (canV) v_.beginDrag(pressStart_.y);
                }
            }
            if (dragging_) {
                float oldX = h_.position(), oldY = v_.position();
                // An axis that became scrollable after the drag began never had its beginDrag, and
                // ignores this.
                if (canH) h_.dragTo(p.x);
                if (canV) v_.dragTo(p.y);
                if (oldX != h_.position() || oldY != v_.position()) {
                    applyPosition();
                    dispatchEventWith(SCROLL);
                }
            }
            break;
        }
        case TouchPhase::Ended: {
            if (!pressing_) break;
            pressing_ = false;
            bool wasDragging = dragging_;
            dragging_ = false;
            if (wasDragging) {
                // The release hands the motion to the axes: a turn to the nearest (or thrown-to) page, a
                // bounce back inside the edges, or a throw at the finger's speed that slows to a stop;
                // each runs on the frame clock and ends in scrollComplete.
                h_.endDrag();
                v_.endDrag();
            } else if (!pressStoppedMotion_) {
                // Reached only by a press that neither turned into a drag nor caught moving
                // content.
                onTap(*t);
            }
            break;
        }
        default:
            break;
    }
}

void Scroller::onEnterFrame(EnterFrameEvent& e) {
    // Runs before validate(), so whatever it invalidates is measured in this same frame, before
    // the axes move.
    beforeFrame(e.passedTime());
    validate();
    float oldX = h_.position(), oldY = v_.position();
    auto dt = static_cast<float>(e.passedTime());
    h_.advance(dt);
    v_.advance(dt);
    if (oldX != h_.position() || oldY != v_.position()) {
        applyPosition();
        dispatchEventWith(SCROLL);
    }
    // Read after the SCROLL listeners have run, so a motion they start or stop is counted.
    // Comparing with the previous frame sends SCROLL_COMPLETE once per stop and refreshes floating
    // bars even when the position did not change.
    bool scrolling = isScrolling();
    if (wasScrolling_ != scrolling) updateBars();
    if (wasScrolling_ && !scrolling) dispatchEventWith(SCROLL_COMPLETE);
    wasScrolling_ = scrolling;
}

}  // namespace engine
