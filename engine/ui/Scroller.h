#pragma once
#include "engine/display/EnterFrameEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/ScrollAxis.h"

namespace engine {

enum class ScrollPolicy { Auto, On, Off };
// Thin bars along the right and bottom edges: none, only while scrolling, or whenever there is more content.
enum class ScrollBarDisplay { None, Float, Fixed };

// A clipped view of a larger content sprite, scrolled by dragging a finger over it (elastic edges, throw,
// optional snapping to view-sized pages) or from code. Motion runs on the frame clock ("enterFrame"), so
// it is deterministic under a stepped stage. width/height are the view's size; setting them resizes the
// view. Events: "scroll" when a position changed, "scrollComplete" when a motion came to rest.
class Scroller : public Sprite {
public:
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    // Finger travel before a press turns into a drag (and no longer counts as a tap).
    static constexpr float TOUCH_THRESHOLD = 10;

    Scroller();
    ~Scroller() override;

    void setSize(float width, float height);
    float width() const override { return viewWidth_; }
    float height() const override { return viewHeight_; }
    void setWidth(float value) override { setSize(value, viewHeight_); }
    void setHeight(float value) override { setSize(viewWidth_, value); }

    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    // Off also stops a drag or motion on that axis.
    void setHorizontalScrollPolicy(ScrollPolicy p);
    void setVerticalScrollPolicy(ScrollPolicy p);
    bool hasElasticEdges() const { return h_.elastic; }
    void setElasticEdges(bool on) { h_.elastic = v_.elastic = on; }
    // While the view shows the end of the content, content that grows keeps it at the end (chat).
    bool stickToBottom() const { return stickToBottom_; }
    void setStickToBottom(bool on) {
        if (stickToBottom_ == on) return;
        stickToBottom_ = on;
        invalidate();
    }
    ScrollBarDisplay scrollBarDisplay() const { return barDisplay_; }
    void setScrollBarDisplay(ScrollBarDisplay d);
    // The bars, for styling (colour, alpha); their size and place belong to the scroller.
    const Ptr<Quad>& horizontalScrollBar() const { return hBar_; }
    const Ptr<Quad>& verticalScrollBar() const { return vBar_; }
    // Snaps to view-sized pages along one axis.
    Paging paging() const { return paging_; }
    void setPaging(Paging p);

    // Positions are clamped to 0..max; setting one stops the motion on that axis. The getters report the
    // state as of the last validation (each frame, a setter, or validate()); they measure nothing.
    float horizontalScrollPosition() const { return h_.position(); }
    float verticalScrollPosition() const { return v_.position(); }
    void setHorizontalScrollPosition(float p);
    void setVerticalScrollPosition(float p);
    float maxHorizontalScrollPosition() const { return h_.max(); }
    float maxVerticalScrollPosition() const { return v_.max(); }
    // Eased over `duration` seconds, or at once when it is 0.
    void scrollToPosition(float x, float y, float duration = 0);
    int horizontalPageIndex() const { return h_.pageIndex(); }
    int verticalPageIndex() const { return v_.pageIndex(); }
    int horizontalPageCount() const { return h_.pageCount(); }
    int verticalPageCount() const { return v_.pageCount(); }
    void scrollToPage(int horizontalPage, int verticalPage, float duration = 0);

    // Dragging, throwing, bouncing or moving to a target.
    bool isScrolling() const { return h_.isScrolling() || v_.isScrolling(); }
    void stopScrolling();

    const Ptr<Sprite>& viewPort() const { return viewPort_; }
    // Measures the content and places it now when something changed (it happens each frame otherwise).
    void validate();
    // Something changed since the last validation.
    bool isInvalid() const { return dirty_; }

    // The view catches touches anywhere inside it, over empty space too.
    DisplayObject* hitTest(Point local, bool forTouch = true) override;
    void dispose() override;

protected:
    // Size of the scrolled content.
    virtual void measureContent(float& width, float& height);
    // After the content was measured and whenever a position changed.
    virtual void layoutContent() {}
    // At the start of each frame, before the content is measured and moved.
    virtual void beforeFrame(double /*seconds*/) {}
    // A press that ended without dragging and without stopping a motion.
    virtual void onTap(const Touch& /*touch*/) {}
    void invalidate() { dirty_ = true; }
    // A finger is down on the view.
    bool isPressing() const { return pressing_; }
    float viewWidth() const { return viewWidth_; }
    float viewHeight() const { return viewHeight_; }
    ScrollAxis& horizontalAxis() { return h_; }
    ScrollAxis& verticalAxis() { return v_; }

private:
    void onTouch(TouchEvent& e);
    void onEnterFrame(EnterFrameEvent& e);
    bool canScroll(const ScrollAxis& axis, ScrollPolicy policy) const;
    void applyPosition();
    void updateBars();

    Ptr<Sprite> viewPort_;
    Ptr<Quad> hBar_, vBar_;
    ScrollBarDisplay barDisplay_ = ScrollBarDisplay::None;
    ScrollAxis h_, v_;
    ScrollPolicy hPolicy_ = ScrollPolicy::Auto, vPolicy_ = ScrollPolicy::Auto;
    Paging paging_ = Paging::None;
    float viewWidth_ = 0, viewHeight_ = 0;
    bool dirty_ = true;
    bool stickToBottom_ = false;
    bool validating_ = false;
    // The running press.
    bool pressing_ = false;
    bool dragging_ = false;
    bool pressStoppedMotion_ = false;
    Point pressStart_;
    float lastX_ = 0, lastY_ = 0;
    bool wasScrolling_ = false;
};

}  // namespace engine
