/*
 * These tests cover two kinds of timer: delayed calls, which run on a Juggler's frame time, and
 * RealTimerSource, which runs on a steady clock and fires only when polled. Neither needs real
 * waiting: the Juggler is advanced by hand and the clock is replaced by one the test moves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/anim/Juggler.h"
#include "engine/anim/RealTimerSource.h"
#include "engine/display/Quad.h"

using namespace engine;
using namespace std::chrono_literals;

TEST(DelayedCall, ZeroDelayWaitsForTheNextAdvance) {
    Juggler j;
    int calls = 0;
    j.delayCall([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0);
    // Even an advance of no time at all is enough to run a call without delay, but making the call
    // never runs it on the spot.
    j.advanceTime(0);
    EXPECT_EQ(calls, 1);
    j.advanceTime(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(j.size(), 0u);
}

TEST(DelayedCall, RepeatsAndCancels) {
    Juggler j;
    int ticks = 0;
    auto d = j.delayCall([&] { ++ticks; }, 0.5);
    d->setRepeatCount(3);
    j.advanceTime(0.4);
    EXPECT_EQ(ticks, 0);
    j.advanceTime(0.7);  // 1.1 s: two periods passed
    EXPECT_EQ(ticks, 2);
    // Five seconds would hold ten more periods, but the repeat count of 3 is the total and leaves
    // room for only one.
    j.advanceTime(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(d->isComplete());

    int forever = 0;
    auto f = j.delayCall([&] { ++forever; }, 0.25);
    // Zero means repeat without end, so such a call stays on the Juggler until it is cancelled.
    f->setRepeatCount(0);
    j.advanceTime(1);
    EXPECT_EQ(forever, 4);
    f->cancel();
    j.advanceTime(1);
    EXPECT_EQ(forever, 4);
    EXPECT_EQ(j.size(), 0u);

    auto owner = std::make_shared<Quad>(1, 1);
    int owned = 0;
    j.delayCall(
        owner, [&] { ++owned; }, 1);
    j.delayCall(
        owner, [&] { ++owned; }, 2);
    // The owner's address is the key, so this takes out both calls at once.
    j.removeDelayedCalls(owner.get());
    j.advanceTime(3);
    EXPECT_EQ(owned, 0);
}

namespace {
// A steady-clock time source that the test moves by hand.
struct FakeTime {
    Clock::TimePoint now = Clock::TimePoint{} + 1h;
    Clock clock() {
        // The clock reads `now` through this object, so a FakeTime must stay in place for as long
        // as the source uses it.
        return Clock([this] { return now; });
    }
};
}  // namespace

TEST(RealTimer, FiresOnPollWhileTheFrameClockStands) {
    FakeTime time;
    RealTimerSource timers(time.clock());
    Juggler frameClock;  // never advanced
    std::vector<std::string> fired;
    timers.setTimeout([&] { fired.push_back("b"); }, 200);
    timers.setTimeout([&] { fired.push_back("a"); }, 100);
    timers.setTimeout([&] { fired.push_back("a2"); }, 100);
    TimerHandle watchdog = timers.setTimeout([&] { fired.push_back("never"); }, 150);
    timers.poll();
    EXPECT_TRUE(fired.empty());
    time.now += 120ms;
    // Counted from the making of the source and not from the clock's own start, which already
    // stood at one hour.
    EXPECT_EQ(timers.millis(), 120);
    watchdog.disconnect();
    timers.poll();
    time.now += 500ms;
    timers.poll();
    // Due time decides the order, and timers due together keep the order in which they were made:
    // "b" was set first but fires last.
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "a2", "b"}));
    EXPECT_EQ(timers.pending(), 0u);
    EXPECT_DOUBLE_EQ(frameClock.elapsedTime(), 0);
}

TEST(RealTimer, IntervalsOwnersAndTimersMadeWhileFiring) {
    FakeTime time;
    RealTimerSource timers(time.clock());
    int ticks = 0, inner = 0;
    TimerHandle interval = timers.setInterval([&] { ++ticks; }, 100);
    time.now += 100ms;
    timers.poll();
    EXPECT_EQ(ticks, 1);
    time.now += 1000ms;  // far behind: one tick, no burst
    timers.poll();
    EXPECT_EQ(ticks, 2);
    // The late tick at 1100 ms sets the next one to 1200 ms, so 99 ms later it is still not due.
    time.now += 99ms;
    timers.poll();
    EXPECT_EQ(ticks, 2);
    time.now += 1ms;
    timers.poll();
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(interval.connected());
    interval.disconnect();
    EXPECT_FALSE(interval.connected());

    // A timer made while firing waits for the next poll even with no delay. Otherwise a callback
    // that sets itself again could keep one poll running without end.
    timers.setTimeout([&] { timers.setTimeout([&] { ++inner; }, 0); }, 0);
    timers.poll();
    EXPECT_EQ(inner, 0);
    timers.poll();
    EXPECT_EQ(inner, 1);

    auto owner = std::make_shared<int>(0);
    int owned = 0;
    timers.setInterval(
        owner, [&] { ++owned; }, 10);
    // The timer does not keep its owner alive. Once the owner is gone, the next poll drops the
    // timer without calling it.
    owner.reset();
    time.now += 20ms;
    timers.poll();
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(timers.pending(), 0u);
}

TEST(RealTimer, HandlesOutliveTheSource) {
    TimerHandle h;
    {
        RealTimerSource timers;
        h = timers.setTimeout([] {}, 1000);
        EXPECT_TRUE(h.connected());
    }
    EXPECT_FALSE(h.connected());
    // The source is already gone, so this must do nothing.
    h.disconnect();
}
