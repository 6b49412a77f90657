/*
 * Runs a headless Application on synthetic SDL events and hand-fed step times, then checks what
 * reaches the juggler, stage, timers and signals. Input goes onto SDL's event queue and is handled
 * by the next app.step before that pass advances the frame clock, so a test builds the
 * Application, pushes its events and only then steps. Listeners append to local vectors or
 * counters, which are compared after the step. Only the runFrames test depends on real elapsed
 * time.
 */
#include "engine/app/Application.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/KeyMap.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"

using namespace engine;

namespace {

// The size matters to the expected coordinates: finger positions are fractions of these 200x100
// pixels, and mouse positions are divided by the content scale.
Application::Options headlessOptions() {
    Application::Options o;
    o.headless = true;
    o.width = 200;
    o.height = 100;
    return o;
}

struct CountingSource : Pollable {
    int polls = 0;
    void poll() override { ++polls; }
};

// Taking the event by value lets a caller change and push the same variable again, since SDL
// copies it into the queue. SDL_PushEvent returns 1 on success, 0 when a filter drops the event
// and a negative value on error. A failed ASSERT leaves only this helper, not the calling test.
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Motion and button data are different members of the SDL_Event union, so the one matching the
    // type has to be filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    push(e);
}

void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    push(e);
}

const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Hover:
            return "hover";
    }
    // Reached only if p holds a value outside the phases above.
    return "?";
}

}  // namespace

TEST(Application, StepAdvancesTheFrameClockByExactlyTheGivenTime) {
    Application app(headlessOptions());
    EXPECT_TRUE(app.headless());
    std::vector<double> fired;
    // Records the clock at the moment of firing, so the test sees when the call ran as well as
    // that it ran.
    app.juggler().delayCall([&] { fired.push_back(app.juggler().elapsedTime()); }, 0.5);
    auto q = std::make_shared<Quad>(10, 10);
    double frames = 0;
    // Each frame event carries the seconds of its pass, so their sum must equal the stage's
    // elapsed time.
    q->addEventListener(Event::ENTER_FRAME, [&](Event& e) { frames += *e.dataAs<double>(); });
    app.stage().addChild(q);

    app.step(0.25);
    EXPECT_TRUE(fired.empty());
    app.step(0.25);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_DOUBLE_EQ(fired[0], 0.5);
    // A zero step is still a pass and is counted, but adds no time: 0.25 + 0.25 + 0 stays 0.5.
    app.step(0);
    EXPECT_DOUBLE_EQ(app.juggler().elapsedTime(), 0.5);
    EXPECT_DOUBLE_EQ(app.stage().elapsed(), 0.5);
    EXPECT_DOUBLE_EQ(frames, 0.5);
    EXPECT_EQ(app.passes(), 3u);
    EXPECT_THROW(app.step(-1), Error);
}

TEST(Application, DeactivationStopsTheFrameClockButNotTimersOrIo) {
    auto now = std::chrono::steady_clock::now();
    auto options = headlessOptions();
    // The lambda reads now by reference, so moving that variable moves the timer clock without any
    // waiting.
    options.timerClock = Clock([&] { return now; });
    Application app(options);
    auto source = std::make_shared<CountingSource>();
    app.ioLoop().add(source);
    int timerFired = 0;
    app.timers().setTimeout([&] { ++timerFired; }, 2000);
    int activations = 0, deactivations = 0;
    app.onActivate.add([&] { ++activations; });
    app.onDeactivate.add([&] { ++deactivations; });

    app.step(0.1);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    app.step(0.1);  // the event is handled first, so this pass no longer advances the clock
    EXPECT_FALSE(app.isActive());
    EXPECT_EQ(deactivations, 1);
    now += std::chrono::seconds(3);
    app.step(1.0);
    EXPECT_EQ(timerFired, 1);
    // Three steps give three polls, including the two made while inactive.
    EXPECT_EQ(source->polls, 3);
    // Only the first step counts; the 0.1 and 1.0 passed while inactive are discarded, not saved
    // up for later.
    EXPECT_DOUBLE_EQ(app.juggler().elapsedTime(), 0.1);
    EXPECT_DOUBLE_EQ(app.stage().elapsed(), 0.1);

    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The focus event is handled before the clock moves, so this step counts in full: 0.1 + 0.2 =
    // 0.3. The comparison allows for the rounding of that sum.
    app.step(0.2);
    EXPECT_EQ(activations, 1);
    EXPECT_DOUBLE_EQ(app.juggler().elapsedTime(), 0.3);
}

TEST(Application, MouseEventsBecomeStageTouches) {
    auto options = headlessOptions();
    options.contentScale = 2;  // 200x100 pixels = 100x50 points
    Application app(options);
    EXPECT_FLOAT_EQ(app.stage().stageWidth(), 100);
    auto target = std::make_shared<Quad>(20, 20);
    // The target covers 10 to 30 points on both axes, so (15,15) and (20,20) hit it while (50,40)
    // lies outside.
    target->setPosition(10, 10);
    app.stage().addChild(target);
    std::vector<std::string> seen;
    target->addEventListener(Event::TOUCH, [&](Event& e) {
        for (const Touch& t : e.as<TouchEvent>().touches())
            seen.push_back(std::string(phaseName(t.phase())) + "@" + std::to_string(int(t.globalX())) + "," +
                           std::to_string(int(t.globalY())));
    });

    pushMouse(SDL_MOUSEMOTION, 30, 30);      // hover at (15,15)
    pushMouse(SDL_MOUSEBUTTONDOWN, 40, 40);  // began at (20,20)
    pushMouse(SDL_MOUSEMOTION, 100, 80);     // moved outside, still the press target
    pushMouse(SDL_MOUSEBUTTONUP, 100, 80);   // ended
    pushMouse(SDL_MOUSEBUTTONUP, 100, 80);   // a second release without a press is dropped
    pushMouse(SDL_MOUSEMOTION, 30, 30);      // hover again
    pushWindow(SDL_WINDOWEVENT_LEAVE);       // hover-out when the pointer leaves the window
    app.step(0);
    const std::vector<std::string> want{"hover@15,15", "began@20,20", "moved@50,40",
                                        "ended@50,40", "hover@15,15", "hover@-1,-1"};
    // Seven events give six entries, because the second release leaves no trace.
    EXPECT_EQ(seen, want);
    // SDL drops the click that gives a window the focus unless told to pass it on.
    const char* clickThrough = SDL_GetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH);
    // SDL_GetHint returns null for a hint that is not set, so the pointer is checked before the
    // string comparison.
    ASSERT_NE(clickThrough, nullptr);
    EXPECT_STREQ(clickThrough, "1");
}

TEST(Application, KeysReachTheStageAndTheKeySignalWithModifiers) {
    Application app(headlessOptions());
    std::vector<std::uint32_t> stageKeys;
    app.stage().addEventListener(Event::KEY_DOWN, [&](Event& e) {
        auto& k = e.as<KeyboardEvent>();
        stageKeys.push_back(k.keyCode());
        // The stage listener runs before the key signal, which is how its preventDefault shows up
        // as defaultPrevented in the AppKeyEvent.
        if (k.keyCode() == KeyMap::BACK) k.preventDefault();
    });
    std::vector<AppKeyEvent> appKeys;
    app.onKey.add([&](const AppKeyEvent& k) { appKeys.push_back(k); });

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_g;
    e.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
    push(e);
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.mod = KMOD_NONE;
    push(e);
    app.step(0);

    // SDLK_g is the lower-case character, yet the stage receives the upper-case code.
    EXPECT_EQ(stageKeys, (std::vector<std::uint32_t>{'G', KeyMap::BACK}));
    ASSERT_EQ(appKeys.size(), 2u);
    EXPECT_TRUE(appKeys[0].down && appKeys[0].ctrl && appKeys[0].shift && !appKeys[0].alt);
    EXPECT_FALSE(appKeys[0].defaultPrevented);
    EXPECT_TRUE(appKeys[1].defaultPrevented);
}

TEST(Application, QuitAnnouncesExitingOnceAndEndsTheLoop) {
    Application app(headlessOptions());
    int exiting = 0;
    app.onExiting.add([&] { ++exiting; });
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    app.step(0);
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(exiting, 1);
    const auto passes = app.passes();
    // Without the check for an earlier quit request this call would not return. The pass count
    // proves that no further frame ran.
    app.run();  // returns at once
    app.quit();
    EXPECT_EQ(app.passes(), passes);
    EXPECT_EQ(exiting, 1);
}

TEST(Application, RunFramesPassesAtTheFrameRate) {
    Application app(headlessOptions());
    app.setFrameRate(200);
    const auto t0 = std::chrono::steady_clock::now();
    app.runFrames(5);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(app.passes(), 5u);
    // Four waits of 1/200 s make 0.02 s, and the 0.9 leaves a tolerance down to 0.018 s. There is
    // no upper bound, as a busy machine may take longer.
    EXPECT_GE(took, 4 / 200.0 * 0.9);  // four waits between five passes
    EXPECT_GT(app.juggler().elapsedTime(), 0);
    EXPECT_THROW(app.setFrameRate(0), Error);
}

TEST(Application, HeadlessAlertAnswersTheFirstButtonOnTheNextPass) {
    Application app(headlessOptions());
    std::vector<int> answers;
    app.alert("Network", "No connection", {"Retry", "Quit"}, [&](int b) { answers.push_back(b); });
    // Cancelled before any pass, so its 99 must never appear among the answers.
    const auto cancelled = app.alert("Other", "never shown", {"OK"}, [&](int) { answers.push_back(99); });
    app.cancelAlert(cancelled);
    EXPECT_TRUE(answers.empty());
    app.step(0);
    EXPECT_EQ(answers, std::vector<int>{0});
    // An answered alert is gone, so another pass must not answer it again.
    app.step(0);
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST(Application, AFailingHandlerIsLoggedAndTheLoopGoesOn) {
    Application app(headlessOptions());
    std::vector<std::string> errors;
    app.onError.add([&](const std::string& m) { errors.push_back(m); });
    // Fills the whole 200x100 stage, so the press at (5,5) is sure to hit it.
    auto q = std::make_shared<Quad>(200, 100);
    app.stage().addChild(q);
    q->addEventListener(Event::TOUCH, [](Event&) { throw Error("touch handler broke"); });
    int later = 0;
    app.juggler().delayCall([&] { ++later; }, 0);
    pushMouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    app.step(0.1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("touch handler broke"), std::string::npos);
    // The exception ends neither the pass nor its later stages: the zero-delay call still runs and
    // the quad is still drawn in the same step.
    EXPECT_EQ(later, 1);
    EXPECT_EQ(app.renderer().drawCallsLastFrame(), 1);
}

TEST(Application, FingersDriveOneTouchAndNoDisplayMeansHeadless) {
    auto options = headlessOptions();
    options.headless.reset();  // SDL_VIDEODRIVER=dummy: nothing to show a window on
    Application app(options);
    EXPECT_TRUE(app.headless());
    std::vector<std::string> seen;
    app.stage().addEventListener(Event::TOUCH, [&](Event& e) {
        for (const Touch& t : e.as<TouchEvent>().touches())
            seen.push_back(std::string(phaseName(t.phase())) + "@" + std::to_string(int(t.globalX())) + "," +
                           std::to_string(int(t.globalY())));
    });
    // SDL gives finger positions as fractions of the window: (0.5, 0.5) of 200x100 is (100,50),
    // and 0.25 across is 50.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    };
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);  // a second finger is ignored
    finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f);
    finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f);
    finger(SDL_FINGERUP, 2, 0.2f, 0.2f);
    finger(SDL_FINGERUP, 1, 0.25f, 0.5f);
    app.step(0);
    // Nothing of finger 2 appears, and its release does not end the touch held by finger 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"began@100,50", "moved@50,50", "ended@50,50"}));
}
