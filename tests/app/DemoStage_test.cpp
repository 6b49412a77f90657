/*
 * Taps the demo scene's button in a headless application and expects one counted click, then
 * destroys the scene and expects an empty stage and, two steps later, an empty juggler.
 */
#include "app/DemoStage.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"

TEST(DemoStage, ButtonCountsClicksAndTeardownLeavesNoLiveTweens) {
    engine::Application::Options options;
    options.headless = true;
    engine::Application app(options);
    {
        // The demo lives only in this block while app outlives it, so the later checks see what
        // its destructor left behind.
        app::DemoStage demo(app.stage(), app.juggler());
        app.step(0.5);
        const auto b = demo.button()->getBounds(nullptr);
        const float x = b.x + b.width / 2, y = b.y + b.height / 2;
        app.stage().processTouch(engine::TouchPhase::Began, x, y);
        app.stage().processTouch(engine::TouchPhase::Ended, x, y);
        EXPECT_EQ(demo.clicks(), 1);
        app.step(0.1);
        EXPECT_GT(app.renderer().drawCallsLastFrame(), 0);
    }
    EXPECT_EQ(app.stage().numChildren(), 0);
    app.step(0.1);  // the tweens of the gone scene finish without touching it
    app.step(0.1);
    EXPECT_EQ(app.juggler().size(), 0u);
}
