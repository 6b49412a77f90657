/*
 * These tests cover the easing curves, Tween, and the Juggler that advances tweens, delayed calls
 * and nested jugglers. Time is passed in by hand, so values can be checked at exact points of a
 * cycle. The later tests deal with work that changes during an advance: targets that are disposed,
 * callbacks that add calls, replace themselves, throw, or destroy the Juggler. Tests that expect
 * errors to be logged put their own sink in place for a while and restore the former one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Juggler.h"
#include "engine/anim/Transitions.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

using namespace engine;

TEST(Transitions, ValuesAtFixedRatios) {
    struct Case {
        const char* name;
        float at, expected;
    };
    // The plain ease is cubic: 0.5^3 = 0.125 for easeIn and 1 - 0.125 = 0.875 for easeOut.
    // Combined curves squeeze two halves together, so easeInOut at 0.25 is half of easeIn at 0.5,
    // which is 0.0625.
    const Case cases[] = {
        {"linear", 0.5f, 0.5f},
        {"easeIn", 0.5f, 0.125f},
        {"easeOut", 0.5f, 0.875f},
        {"easeInOut", 0.25f, 0.0625f},
        {"easeOutIn", 0.25f, 0.4375f},
        {"easeInBack", 0.5f, -0.0876975f},
        {"easeOutBack", 0.5f, 1.0876975f},
        {"easeInOutBack", 0.75f, 1.0438488f},
        {"easeOutInBack", 0.25f, 0.5438488f},
        {"easeInElastic", 0.5f, -0.015625f},
        {"easeOutElastic", 0.5f, 1.015625f},
        {"easeInOutElastic", 0.75f, 1.0078125f},
        {"easeInBounce", 0.5f, 0.234375f},
        {"easeOutBounce", 0.5f, 0.765625f},
        {"easeInOutBounce", 0.25f, 0.1171875f},
        {"easeOutInBounce", 0.75f, 0.6171875f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Transitions::get(c.name)(c.at), c.expected, 1e-4) << c.name;
    // Back and elastic curves leave the range from 0 to 1 on their way, but each curve has to
    // begin at 0 and end at 1, or a tween would miss its start or its target.
    for (auto name : Transitions::names()) {
        auto f = Transitions::get(name);
        EXPECT_NEAR(f(0), 0, 1e-5) << name;
        EXPECT_NEAR(f(1), 1, 1e-5) << name;
    }
    EXPECT_THROW(Transitions::get("easeSideways"), Error);
}

TEST(Tween, StepsCallbacksAndNextTweenInOrder) {
    Juggler juggler;
    auto q = std::make_shared<Quad>(10, 10);
    std::vector<std::string> log;
    // Not added to the Juggler by the test. It gets there when the first tween completes, which
    // the contains checks below show.
    auto next = std::make_shared<Tween>(q, 1.0);
    next->animate("y", 50).onStart([&] { log.push_back("next start"); });
    auto t = juggler.tween(q, 1.0,
                           {.properties = {{"x", 100}, {"alpha", 0}},
                            .onStart = [&] { log.push_back("start"); },
                            .onUpdate = [&] { log.push_back("update " + std::to_string(int(q->x()))); },
                            .onComplete = [&] { log.push_back("complete"); }});
    t->setNextTween(next);
    juggler.advanceTime(0.25);
    EXPECT_FLOAT_EQ(q->x(), 25);
    EXPECT_FLOAT_EQ(q->alpha(), 0.75f);
    juggler.advanceTime(0.75);
    EXPECT_FLOAT_EQ(q->x(), 100);
    EXPECT_TRUE(t->isComplete());
    EXPECT_FALSE(juggler.contains(t.get()));
    EXPECT_TRUE(juggler.contains(next.get()));
    juggler.advanceTime(0.5);
    EXPECT_FLOAT_EQ(q->y(), 25);
    // The last update comes before "complete", so a handler there already sees the final value.
    // The follower's start comes after both.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 25", "update 100", "complete", "next start"}));
}

TEST(Tween, DelayRepeatReverseAndCarryOver) {
    auto q = std::make_shared<Quad>(10, 10);
    Tween t(q, 1.0);
    t.animate("x", 100).setDelay(0.5).setRepeatCount(2).setReverse(true);
    int repeats = 0, completes = 0;
    t.onRepeat([&] { ++repeats; }).onComplete([&] { ++completes; });
    struct Step {
        double dt;
        float x;
    };
    // delay 0.5, forward cycle, then a backward one; a long step carries over into the next cycle.
    for (auto s : {Step{0.4, 0}, Step{0.35, 25}, Step{1.0, 75}, Step{0.5, 25}}) {
        // Summed up, the steps end at 0.4, 0.75, 1.75 and 2.25 s. Less the delay of 0.5 this is
        // still waiting, then 0.25 forward (x 25), 0.25 into the way back (x 75) and 0.75 into it
        // (x 25).
        t.advanceTime(s.dt);
        EXPECT_NEAR(q->x(), s.x, 1e-3) << "after " << s.dt;
    }
    // The repeat count of 2 is the number of cycles, so there is one turn between them. The end of
    // the last cycle counts as complete and not as a repeat.
    EXPECT_EQ(repeats, 1);
    t.advanceTime(1);
    EXPECT_FLOAT_EQ(q->x(), 0);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.isComplete());
}

TEST(Tween, ForeverRepeatingTweenSurvivesAHugeFrame) {
    auto q = std::make_shared<Quad>(10, 10);
    // The single advance below spans 100 million cycles of this length, too many to be walked one
    // at a time.
    Tween t(q, 0.01);
    t.animate("x", 1).setRepeatCount(0);
    t.advanceTime(1e6);  // bounded work, no deep recursion
    EXPECT_FALSE(t.isComplete());
}

TEST(Tween, SetterTweensAndNamedProperties) {
    float value = 10;
    Tween t(2.0, "easeIn");
    // Without a target the tween reads its start through the getter and writes through the setter.
    // Here it runs from 10 to 20, and one of two seconds is the ratio 0.5.
    t.animate([&] { return value; }, [&](float v) { value = v; }, 20);
    t.advanceTime(1);
    EXPECT_FLOAT_EQ(value, 11.25f);  // 10 + 10 * 0.5^3
    auto q = std::make_shared<Quad>(10, 10);
    Tween bad(q, 1);
    EXPECT_THROW(bad.animate("colour", 1), Error);
    Tween plain(1.0);
    // A property name needs a target to look it up on, so a tween made without one refuses even
    // "x".
    EXPECT_THROW(plain.animate("x", 1), Error);

    // width is a property too: it scales the quad.
    auto parent = std::make_shared<Sprite>();
    parent->addChild(q);
    Tween w(q, 1);
    w.animate("width", 30);
    w.advanceTime(1);
    EXPECT_FLOAT_EQ(q->scaleX(), 3);
}

namespace {
struct Gauge : Quad {
    float level = 0;
    // The table starts from the one shared by display objects and adds "level". Without that base,
    // "x" would be an unknown name for a Gauge. It is a local static, so it is built once, at the
    // first use.
    static const PropertyTable<Gauge>& tweenProperties() {
        static const auto table =
            PropertyTable<Gauge>(displayObjectProperties())
                .add(
                    "level", [](const Gauge& g) { return g.level; }, [](Gauge& g, float v) { g.level = v; });
        return table;
    }
};
}  // namespace

TEST(Tween, ClassesRegisterTheirOwnProperties) {
    auto g = std::make_shared<Gauge>();
    Tween t(g, 1);
    t.animate("level", 8).animate("x", 4);
    t.advanceTime(0.5);
    EXPECT_FLOAT_EQ(g->level, 4);
    EXPECT_FLOAT_EQ(g->x(), 2);
}

TEST(Juggler, RemoveTweensOfOneTarget) {
    Juggler j;
    auto a = std::make_shared<Quad>(1, 1);
    auto b = std::make_shared<Quad>(1, 1);
    j.tween(a, 1, {.properties = {{"x", 10}}});
    j.tween(a, 1, {.properties = {{"y", 10}}});
    j.tween(b, 1, {.properties = {{"x", 10}}});
    const DisplayObject* base = a.get();
    EXPECT_TRUE(j.containsTweens(base));  // a base pointer names the same target
    j.removeTweens(a.get());
    EXPECT_FALSE(j.containsTweens(a.get()));
    // Both tweens of `a` are gone, and the one left belongs to `b`, which still moves below.
    EXPECT_EQ(j.size(), 1u);
    j.advanceTime(0.5);
    EXPECT_FLOAT_EQ(a->x(), 0);
    EXPECT_FLOAT_EQ(b->x(), 5);
}

TEST(Juggler, DisposedOrDestroyedTargetsEndTheirWorkSilently) {
    Juggler j;
    int calls = 0;
    // The two targets stand for two cases: `kept` is disposed but still alive, `gone` is destroyed
    // altogether. Neither may get another update, completion or delayed call.
    auto kept = std::make_shared<Sprite>();
    auto gone = std::make_shared<Quad>(1, 1);
    kept->addChild(gone);
    j.tween(kept, 1,
            {.properties = {{"x", 10}}, .onUpdate = [&] { ++calls; }, .onComplete = [&] { ++calls; }});
    j.tween(gone, 1, {.properties = {{"x", 10}}, .onComplete = [&] { ++calls; }});
    j.delayCall(
        kept, [&] { ++calls; }, 0.5);
    j.delayCall(
        std::static_pointer_cast<DisplayObject>(gone), [&] { ++calls; }, 0.5);
    kept->dispose();         // disposes its child too
    kept->removeChildren();  // and lets it go: `gone` is destroyed
    gone.reset();
    j.advanceTime(1);
    j.advanceTime(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(j.size(), 0u);
}

TEST(Juggler, AddingTwiceAndDuringAdvance) {
    Juggler j;
    int outer = 0, inner = 0;
    auto t = std::make_shared<Tween>(1.0);
    // The setter runs once for each advance, so the count also shows that adding the tween twice
    // does not step it twice.
    t->animateFromTo([&](float) { ++outer; }, 0, 1);
    j.add(t);
    j.add(t);
    EXPECT_EQ(j.size(), 1u);
    j.delayCall(
        [&] {
            j.delayCall([&] { ++inner; }, 0);  // made during an advance: runs at the next one
        },
        0);
    j.advanceTime(0.1);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    j.advanceTime(0.1);
    EXPECT_EQ(inner, 1);
}

TEST(Juggler, ThrowingAnimatableDoesNotStopTheOthers) {
    Juggler j;
    std::vector<std::string> logged;
    // The sink writes into a local vector, so the former sink must be put back before the test
    // ends. setSink hands that one back for this purpose.
    auto previous = log::setSink([&](log::Level, std::string_view m) { logged.emplace_back(m); });
    int later = 0;
    j.delayCall([] { throw Error("boom"); }, 0);
    j.delayCall([&] { ++later; }, 0);
    j.advanceTime(0.1);
    log::setSink(previous);
    // This call was added after the throwing one, so it runs only if the advance goes on past the
    // error.
    EXPECT_EQ(later, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

TEST(Juggler, NestedJugglersAndElapsedTime) {
    Juggler outer;
    auto inner = std::make_shared<Juggler>();
    outer.add(inner);
    auto q = std::make_shared<Quad>(1, 1);
    inner->tween(q, 1, {.properties = {{"x", 10}}});
    outer.advanceTime(0.3);
    outer.remove(inner.get());
    outer.advanceTime(0.3);
    // Only the first 0.3 s reached the inner Juggler. After its removal the outer one goes on
    // alone, to 0.6 s.
    EXPECT_FLOAT_EQ(q->x(), 3);
    EXPECT_DOUBLE_EQ(outer.elapsedTime(), 0.6);
    EXPECT_DOUBLE_EQ(inner->elapsedTime(), 0.3);
}

TEST(Juggler, ACallbackMayDestroyTheJugglerItRunsOn) {
    auto owned = std::make_unique<Juggler>();
    int later = 0;
    // This destroys the Juggler inside its own advanceTime, which from then on must not touch its
    // members. The call queued behind it is dropped with the Juggler and never runs.
    owned->delayCall([&] { owned.reset(); }, 0);
    owned->delayCall([&] { ++later; }, 0);
    owned->advanceTime(0.1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(Tween, ACallbackMayReplaceItselfWhileItRuns) {
    // Each handler clears itself (the usual "run once") and then still uses what it captured.
    using Setter = Tween& (Tween::*)(Tween::Callback);
    const std::pair<const char*, Setter> cases[] = {
        {"start", &Tween::onStart},
        {"update", &Tween::onUpdate},
        {"repeat", &Tween::onRepeat},
        {"complete", &Tween::onComplete},
    };
    for (const auto& [name, set] : cases) {
        Tween t(1.0);
        // Two cycles are needed for the repeat handler to be called at all. They also give the
        // update handler a second chance to run, which it must not take.
        t.animateFromTo([](float) {}, 0, 1).setRepeatCount(2);
        std::vector<std::string> heard;
        auto words = std::make_shared<std::string>(std::string(64, 'x'));
        (t.*set)([&t, &heard, set, words] {
            (t.*set)(nullptr);
            // By now the handler has replaced itself. The tween has to keep the running callable
            // alive until it returns, or this line would read captures that were already
            // destroyed.
            heard.push_back(*words);
        });
        t.advanceTime(1);
        t.advanceTime(1);
        EXPECT_EQ(heard.size(), 1u) << name;
    }
}

TEST(Juggler, AValueThatIsNotAStdExceptionIsCaughtAndTheClockKeepsCompacting) {
    Juggler j;
    std::vector<std::string> logged;
    auto previous = log::setSink([&](log::Level, std::string_view m) { logged.emplace_back(m); });
    int later = 0;
    // An int is no std::exception, so a handler for that type alone would let it through and end
    // the advance early.
    j.delayCall([] { throw 42; }, 0);
    j.delayCall([&] { ++later; }, 0);
    EXPECT_NO_THROW(j.advanceTime(0.1));
    EXPECT_EQ(later, 1);  // the rest of the frame ran
    ASSERT_EQ(logged.size(), 1u);
    // There is no message to take from such a value, so the log has to name the kind of work that
    // failed.
    EXPECT_NE(logged[0].find("DelayedCall"), std::string::npos) << logged[0];
    // Finished work is still let go after the advance.
    for (int i = 0; i < 100; ++i) j.delayCall([] {}, 0);
    j.advanceTime(0.1);
    EXPECT_EQ(j.size(), 0u);
    // Slots of finished work are freed after an advance. An exception that left the Juggler
    // believing it was still advancing would let them pile up, and the hundred calls above would
    // show it.
    EXPECT_EQ(j.slotCount(), 0u);
    log::setSink(previous);
}

TEST(Juggler, AnAnimatableThatThrewIsDroppedWithOneError) {
    Juggler j;
    std::vector<std::string> logged;
    auto previous = log::setSink([&](log::Level, std::string_view m) { logged.emplace_back(m); });
    auto failing = std::make_shared<Tween>(0.5);
    failing->animateFromTo([](float) { throw Error("setter failed"); }, 0, 1);
    auto next = std::make_shared<Tween>(0.5);
    failing->setNextTween(next);
    j.add(failing);
    int ticks = 0;
    j.delayCall([&] { ++ticks; }, 0.01)->setRepeatCount(0);
    // 100 steps of 0.005 s make 0.5 s, the full length of the failing tween. If it stayed on the
    // Juggler, its setter would throw and log again at step after step instead of once.
    for (int i = 0; i < 100; ++i) j.advanceTime(1.0 / 200);
    log::setSink(previous);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("setter failed"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("Tween"), std::string::npos) << logged[0];
    EXPECT_FALSE(j.contains(failing.get()));
    EXPECT_FALSE(j.contains(next.get()));  // a failed tween starts no follower
    EXPECT_EQ(j.size(), 1u);               // the repeating call stays
    // The repeating call shares the Juggler with the failed tween and must have gone on ticking.
    EXPECT_GT(ticks, 0);
}
