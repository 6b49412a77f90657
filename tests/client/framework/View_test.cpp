/*
 * Checks the life cycle of views on a headless stage: creation, arrival, leaving and disposal,
 * together with the listeners, clicks, tips, centring and tweens tied to them. Creating a view
 * runs its init step, and each arrival on the stage registers listeners and hub notifications that
 * leaving takes away again. Small view classes record what reaches them, and the tests compare
 * these records after adding, removing or disposing the view. Tweens, delayed calls and ticking
 * views depend on the frame clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "client/com/mvc/Notification.h"
#include "client/com/view/View.h"
#include "engine/display/Quad.h"

namespace framework_test {
namespace {

using com::view::Clickable;
using com::view::View;

// Records every life-cycle step and every notification it hears.
class Recorder : public View {
public:
    std::vector<std::string> steps;
    std::vector<std::string> heard;
    void init() override { steps.push_back("init"); }
    void addListenerHandler() override {
        steps.push_back("listen");
        // Runs on each arrival. Leaving must remove the listener, or the second round of the life
        // cycle test would record "bus23" twice.
        addContextListener("23", delegate(&Recorder::onBus));
    }
    void initComponent() override { steps.push_back("component"); }
    void show() override {
        steps.push_back("show");
        // Registration with the hub comes after show.
        com::mvc::Notification n("13052");
        com::mvc::Facade::instance()->notifyObserver(n);
    }
    void hide() override { steps.push_back("hide"); }
    // "13052" is listed although show() sends it: if the view were registered before show(), the
    // name would turn up in heard.
    std::vector<std::string> listNotificationName() override { return {"13052", "13056"}; }
    void handleNotification(com::mvc::INotification& n) override { heard.push_back(n.getName()); }
    void onBus(engine::Event&) { heard.push_back("bus23"); }
    int count(const std::string& step) const {
        return static_cast<int>(std::count(steps.begin(), steps.end(), step));
    }
};

TEST_F(Framework, LifeCycleRunsInitOnceAndArrivalStepsInOrderOnEachArrival) {
    auto view = Clickable::create<Recorder>();
    EXPECT_EQ(view->steps, std::vector<std::string>{"init"});
    // Three rounds, since a registration left behind or a repeated init would show only from the
    // second arrival on.
    for (int i = 0; i < 3; ++i) {
        sceneLayer->addChild(view);
        com::mvc::Notification n("13056");
        com::mvc::Facade::instance()->notifyObserver(n);
        com::view::ViewDispatcher::dispatch("23");
        view->removeFromParent();
        // After leaving: neither the hub nor the bus reach it.
        com::mvc::Facade::instance()->notifyObserver(n);
        com::view::ViewDispatcher::dispatch("23");
    }
    const std::vector<std::string> once{"listen", "component", "show", "hide"};
    std::vector<std::string> expected{"init"};
    // One init followed by three times the four steps, 13 entries in all.
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(view->steps, expected);
    EXPECT_EQ(view->heard, (std::vector<std::string>{"13056", "bus23", "13056", "bus23", "13056", "bus23"}));
    view->dispose();
    // Three departures and the disposal: dispose() runs hide once more even when the view is
    // already off the stage.
    EXPECT_EQ(view->count("hide"), 4);
    EXPECT_EQ(view->count("init"), 1);
}

TEST_F(Framework, DisposeOnStageLeavesNothingRegistered) {
    auto view = Clickable::create<Recorder>();
    sceneLayer->addChild(view);
    // Asserted before the disposal; otherwise the two negative checks below would also pass for a
    // view that was not registered at all.
    ASSERT_TRUE(com::mvc::Facade::hasObserver("13052", view.get()));
    ASSERT_TRUE(com::view::ViewDispatcher::instance()->hasEventListener("23"));
    view->dispose();
    EXPECT_FALSE(com::mvc::Facade::hasObserver("13052", view.get()));
    EXPECT_FALSE(com::view::ViewDispatcher::instance()->hasEventListener("23"));
    EXPECT_EQ(view->parent(), nullptr);
    // Disposal on the stage both takes the view away and cleans it up, yet hide runs once.
    EXPECT_EQ(view->count("hide"), 1);
}

// Maps handlers twice, with mismatched event classes and with a null target, to show which of
// these mappings answer.
class Typed : public View {
public:
    int touches = 0, plain = 0;
    engine::Ptr<engine::Quad> pad = std::make_shared<engine::Quad>(40, 40);
    void init() override { addChild(pad); }
    void addListenerHandler() override {
        addViewListener(pad, engine::Event::TOUCH, delegate(&Typed::onTouch));
        // The same target, type and handler again: the second mapping must be ignored, or a tap
        // would count four touches instead of two.
        addViewListener(pad, engine::Event::TOUCH, delegate(&Typed::onTouch));
        // The handler takes a TouchEvent, so the plain event sent as "ping" must not be passed to
        // it.
        addViewListener(pad, "ping", delegate(&Typed::onTouch));
        addViewListener(nullptr, "ping", delegate(&Typed::onPlain));
        addViewListener(pad, "ping", delegate(&Typed::onPlain));
    }
    void onTouch(engine::TouchEvent&) { ++touches; }
    void onPlain(engine::Event&) { ++plain; }
};

TEST_F(Framework, ViewListenersFilterByEventClassAndAreMappedOnce) {
    auto view = Clickable::create<Typed>();
    sceneLayer->addChild(view);
    tap(10, 10);
    EXPECT_EQ(view->touches, 2);  // began and ended, one listener
    view->pad->dispatchEventWith("ping");
    EXPECT_EQ(view->touches, 2);
    // One ping on the pad counts once, although onPlain is also mapped with a null target.
    EXPECT_EQ(view->plain, 1);
    view->removeFromParent();
    // The pad still exists and can dispatch, but its listeners went when the view left the stage.
    view->pad->dispatchEventWith("ping");
    EXPECT_EQ(view->plain, 1);
}

TEST_F(Framework, ChildViewsArriveAndLeaveWithTheirAncestor) {
    auto outer = Clickable::create<Recorder>();
    auto inner = Clickable::create<Recorder>();
    outer->addChild(inner);
    // Joining a parent that is off the stage is no arrival; show runs when the whole branch gets
    // there.
    EXPECT_EQ(inner->count("show"), 0);
    sceneLayer->addChild(outer);
    EXPECT_EQ(inner->count("show"), 1);
    outer->removeFromParent();
    EXPECT_EQ(inner->count("hide"), 1);
}

// A view with a 100 x 100 quad at (100, 100).
class Square : public Clickable {
public:
    // Two halves side by side: on the stage body covers x 100 to 150 and other x 150 to 200.
    engine::Ptr<engine::Quad> body, other;
    void init() override {
        setPosition(100, 100);
        body = std::make_shared<engine::Quad>(50, 100);
        other = std::make_shared<engine::Quad>(50, 100);
        other->setX(50);
        addChild(body);
        addChild(other);
    }
};

TEST_F(Framework, PressMayWanderFiftyPixelsOutsideBeforeItIsCancelled) {
    struct Case {
        float outside;
        bool clicks;
    };
    // The right edge is at x 200, so the moves go to 250 and 251. The limit of 50 itself still
    // counts as inside.
    for (auto c : {Case{50, true}, Case{51, false}}) {
        auto view = Clickable::create<Square>();
        sceneLayer->addChild(view);
        int clicks = 0;
        view->addClickDuz([&](Clickable&) { ++clicks; });
        auto& stage = app().stage();
        stage.processTouch(engine::TouchPhase::Began, 150, 150);
        stage.processTouch(engine::TouchPhase::Moved, 200 + c.outside, 150);
        // Coming back does not revive a cancelled press, so the release in the middle gives no
        // click in the second case.
        stage.processTouch(engine::TouchPhase::Moved, 150, 150);
        stage.processTouch(engine::TouchPhase::Ended, 150, 150);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.outside;
        // The next case puts its view at the same place; the old one must not lie under it.
        view->dispose();
    }
}

TEST_F(Framework, ClickTargetAndOneShotHandlers) {
    auto view = Clickable::create<Square>();
    sceneLayer->addChild(view);
    int once = 0, always = 0;
    // The flag makes the handler go after its first call; the one added without it stays.
    view->addClickDuz([&](Clickable&) { ++once; }, true);
    view->addClickDuz([&](Clickable&) { ++always; });
    tap(120, 150);
    tap(120, 150);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    // From here only touches on the right half count, while the handlers stay as they were.
    view->setClickTarget(view->other);
    tap(120, 150);  // on body: no click
    EXPECT_EQ(always, 2);
    tap(170, 150);
    EXPECT_EQ(always, 3);
}

TEST_F(Framework, AddTipsFallsBackToTheTextAndLookupsNeedThePack) {
    auto view = Clickable::create<Square>();
    view->addTips("buySuccess");
    EXPECT_EQ(com::utils::RollTips::tips()->textField()->text(), "Purchase succeeded");
    // An unknown key is shown as it stands, so plain text can be passed as well.
    view->addTips("no such key here");
    EXPECT_EQ(com::utils::RollTips::tips()->textField()->text(), "no such key here");
    // A missing pack is different from a missing key: there is no fallback, and both calls raise.
    com::langue::Langue::reset();
    EXPECT_THROW(view->addTips("buySuccess"), engine::Error);
    EXPECT_THROW(view->getLangue("buySuccess"), engine::Error);
}

// A 960 x 580 view.
class Panel : public View {
public:
    void init() override { addChild(std::make_shared<engine::Quad>(960, 580)); }
};

TEST_F(Framework, CentringUsesTheDesignSpaceAndTheTitleGap) {
    game::common::Constants::applyScreen(1136, 640);
    auto view = Clickable::create<Panel>();
    view->setToCenter();
    // (1136 - 960) / 2 is 88. Vertically (640 - 580) / 2 gives 30, and the default gap for the
    // title adds 36; with the arguments 0, 0 the gap is gone.
    EXPECT_FLOAT_EQ(view->x(), 88);
    EXPECT_FLOAT_EQ(view->y(), 66);
    view->setToCenter(0, 0);
    EXPECT_FLOAT_EQ(view->y(), 30);
}

TEST_F(Framework, OpenTweenEndsAtTheSavedSizeAndIsANoOpWithoutEnableTween) {
    auto view = Clickable::create<Panel>();
    sceneLayer->addChild(view);
    // Without enableTween the call changes neither the size nor the flag.
    view->easingIn();
    EXPECT_FALSE(view->isViewTweening);
    EXPECT_FLOAT_EQ(view->width(), 960);

    view->enableTween = true;
    view->easingIn();
    EXPECT_TRUE(view->isViewTweening);
    EXPECT_FALSE(view->touchable());
    // The tween starts with a width taken from the height, 580 * 0.8 = 464, and not from 960.
    EXPECT_FLOAT_EQ(view->width(), 580 * 0.8f);
    // If this call saved the current size as the end size, the view would stay small; the 960 x
    // 580 below rules that out.
    view->easingIn();  // while it runs: nothing new
    advance(0.4);
    EXPECT_FALSE(view->isViewTweening);
    EXPECT_TRUE(view->touchable());
    EXPECT_FLOAT_EQ(view->width(), 960);
    EXPECT_FLOAT_EQ(view->height(), 580);
}

TEST_F(Framework, DisposedViewWithPendingTweensAndCallsIsLeftAlone) {
    // Declared outside the block because the lambdas refer to it and may be kept longer than the
    // view pointer.
    int calls = 0;
    {
        auto view = Clickable::create<Panel>();
        sceneLayer->addChild(view);
        view->enableTween = true;
        view->easingIn();
        view->delayCall([&calls] { ++calls; }, 0.1);
        view->tween(view, 1, engine::TweenOptions{{{"x", 300}}});
        view->addContextListener(
            "23", engine::EventDispatcher::Listener::of([&calls](engine::Event&) { ++calls; }));
        // Four things are pending here: the opening tween, the delayed call, the tween of x and
        // the bus listener. Disposal has to cancel them all.
        view->dispose();
    }
    // Passes both the 0.1 s of the delayed call and the 1 s of the tween, so anything still
    // scheduled would run now.
    advance(1.5);
    com::view::ViewDispatcher::dispatch("23");
    EXPECT_EQ(calls, 0);
}

class Ticking : public View {
public:
    double elapsed = 0;
    void advanceTime(double seconds) override { elapsed += seconds; }
};

TEST_F(Framework, ViewOnTheFrameClockGetsTheTimeUntilItIsDisposed) {
    auto view = Clickable::create<Ticking>();
    view->addToFrameClock();
    frames(3);
    // A frame lasts 1/24 s, so three frames add 0.125 s.
    EXPECT_NEAR(view->elapsed, 3.0 / 24, 1e-9);
    view->dispose();
    // The view is off the clock after disposal, so two more frames add nothing.
    frames(2);
    EXPECT_NEAR(view->elapsed, 3.0 / 24, 1e-9);
}

TEST_F(Framework, CloseTweenShrinksThenDisposes) {
    auto view = Clickable::create<Panel>();
    sceneLayer->addChild(view);
    view->easingOut();
    EXPECT_TRUE(view->isViewTweening);
    // The end of the tween disposes the view without a further call; the local pointer keeps the
    // object readable for the checks.
    advance(0.3);
    EXPECT_TRUE(view->isDisposed());
    EXPECT_EQ(view->parent(), nullptr);
}

}  // namespace
}  // namespace framework_test
