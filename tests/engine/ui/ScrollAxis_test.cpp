/*
 * Exercises ScrollAxis on its own, with plain numbers for finger positions and frame times. A
 * gesture runs as beginDrag, a series of dragTo calls with advance between them, and endDrag;
 * further advance calls then play out the throw, bounce or page snap. Position grows as the finger
 * moves towards smaller coordinates.
 */
#include "engine/ui/ScrollAxis.h"

#include <gtest/gtest.h>

using engine::ScrollAxis;

namespace {
// Steps whole frames of 1/24 s, so half a second is 12 calls.
void run(ScrollAxis& a, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 24); ++i) a.advance(1.f / 24);
}
void drag(ScrollAxis& a, float from, float to, int frames) {
    a.beginDrag(from);
    for (int i = 1; i <= frames; ++i) {
        // Time passes before each move, so the axis sees the finger travel at a steady speed. The
        // finger is still down on return, and the caller decides when to call endDrag.
        a.advance(1.f / 24);
        a.dragTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
    }
}
}  // namespace

TEST(ScrollAxis, DragFollowsTheFingerAndResistsBeyondTheEdge) {
    ScrollAxis a;
    a.setBounds(0, 1000);
    a.beginDrag(500);
    a.dragTo(400);
    EXPECT_FLOAT_EQ(a.position(), 100);
    a.dragTo(700);  // 200 beyond the start edge, a third of it shows
    EXPECT_NEAR(a.position(), -200 * a.elasticity, 1e-3);
    a.endDrag();
    EXPECT_TRUE(a.isScrolling());
    run(a, 1);
    EXPECT_FLOAT_EQ(a.position(), 0);
    EXPECT_FALSE(a.isScrolling());
    a.elastic = false;
    a.beginDrag(0);
    a.dragTo(-5000);
    EXPECT_FLOAT_EQ(a.position(), 1000);
}

TEST(ScrollAxis, ThrowDecaysAndStopsIndependentlyOfFrameLength) {
    auto throwWith = [](float frame) {
        ScrollAxis a;
        // The far bound keeps the throw from meeting an edge, so only its decay is measured.
        a.setBounds(0, 100000);
        drag(a, 1000, 400, 6);  // 600 units in 0.25 s
        a.endDrag();
        EXPECT_TRUE(a.isAnimating());
        for (float t = 0; t < 10; t += frame) a.advance(frame);
        EXPECT_FALSE(a.isScrolling());
        return a.position();
    };
    float coarse = throwWith(1.f / 10), fine = throwWith(1.f / 120);
    EXPECT_GT(coarse, 600 + 500);  // it travelled on after the release
    EXPECT_NEAR(coarse, fine, 15);
}

TEST(ScrollAxis, FingerRestingBeforeReleaseDoesNotThrow) {
    ScrollAxis a;
    a.setBounds(0, 1000);
    drag(a, 500, 300, 4);
    // Twelve frames without movement use up the drag's speed, so endDrag has nothing to throw
    // with.
    run(a, 0.5f);
    a.endDrag();
    EXPECT_FALSE(a.isScrolling());
    EXPECT_FLOAT_EQ(a.position(), 200);
}

TEST(ScrollAxis, ThrowPastTheEdgeBouncesBack) {
    ScrollAxis a;
    a.setBounds(0, 300);
    // The drag itself ends exactly at 300, so any position beyond that comes from the throw.
    drag(a, 500, 200, 3);  // fast, towards max
    a.endDrag();
    float furthest = 0;
    for (int i = 0; i < 100; ++i) {
        a.advance(1.f / 24);
        // The largest position is recorded because the final one, back at 300, would not show that
        // the edge was passed.
        furthest = std::max(furthest, a.position());
    }
    EXPECT_GT(furthest, 300);
    EXPECT_FLOAT_EQ(a.position(), 300);
    EXPECT_FALSE(a.isScrolling());
}

TEST(ScrollAxis, PagingSnapsToTheNearestPageOrTheThrownOne) {
    struct Case {
        float dragBy;  // finger travel (negative: towards later pages)
        int frames;    // of the drag, 1/24 s each
        bool rest;     // finger rests before lifting
        int page;
    };
    // With pages of 100, a rested drag of 40 falls back to page 0 and one of 60 goes on to page 1.
    // The same 40 in two frames without a rest counts as a throw and reaches page 1. Dragging 250
    // is nearest to a later page but is held to page 1, one from the start.
    for (auto c : {Case{-40, 8, true, 0}, Case{-60, 8, true, 1}, Case{-40, 2, false, 1},
                   Case{40, 2, false, 0}, Case{-250, 10, true, 2}}) {
        ScrollAxis a;
        a.setBounds(0, 400);
        a.setPageSize(100);
        drag(a, 500, 500 + c.dragBy, c.frames);
        if (c.rest) run(a, 0.5f);
        a.endDrag();
        run(a, 1);
        // A drag moves at most one page from where it started.
        int expected = std::min(c.page, 1);
        EXPECT_EQ(a.pageIndex(), expected) << c.dragBy;
        EXPECT_FLOAT_EQ(a.position(), 100.f * static_cast<float>(expected));
    }
}

TEST(ScrollAxis, ScrollToAnimatesOrJumpsAndStopFreezes) {
    ScrollAxis a;
    a.setBounds(0, 500);
    a.scrollTo(900, 0);
    EXPECT_FLOAT_EQ(a.position(), 500);
    a.scrollTo(100, 0.5f);
    a.advance(0.25f);
    float mid = a.position();
    EXPECT_LT(mid, 500);
    EXPECT_GT(mid, 100);
    a.stop();
    // A full second would be enough to finish the animation had stop not ended it.
    a.advance(1);
    EXPECT_FLOAT_EQ(a.position(), mid);
    a.setBounds(0, 50);  // shrinking content pulls the position in
    EXPECT_FLOAT_EQ(a.position(), 50);
}
