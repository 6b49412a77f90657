/*
 * Drives a 120 x 50 button at (100, 100) with simulated touches and checks what it shows, which
 * sound it asks for and when it triggers. Touches enter through the stage, so hit testing and the
 * button's own state decide the outcome. The press and the two off states can be read from
 * contents(), the inner container that the button scales, fades or filters. The fixture counts
 * TRIGGERED events and records requested sound ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "engine/display/ColorMatrices.h"

namespace framework_test {
namespace {

using com::components::Scale9Button;

class Buttons : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        // Notes the id and returns null, so a test sees which sound was requested without one
        // being played.
        com::sound::SoundManager::findSound = [this](const std::string& id) -> engine::Ptr<engine::Sound> {
            played.push_back(id);
            return nullptr;
        };
        // The inner rectangle leaves borders of 20 left and right (120 - 20 - 80) and 10 above and
        // below (50 - 10 - 30).
        button = std::make_shared<Scale9Button>(engine::Texture::solid(120, 50, 0x4080c0ff),
                                                engine::Rectangle{20, 10, 80, 30});
        button->setPosition(100, 100);
        sceneLayer->addChild(button);
        button->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { ++triggered; });
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture's pointer, so it must be cleared
        // before the fixture is destroyed.
        com::sound::SoundManager::findSound = {};
        Framework::TearDown();
    }
    std::vector<std::string> played;
    int triggered = 0;
    engine::Ptr<Scale9Button> button;
};

TEST_F(Buttons, TheHandPointerShowsOverButtonsAndTabsThatTakeATap) {
    auto tab = std::make_shared<com::components::TabButton>(engine::Texture::solid(80, 40, 0x333333ff),
                                                            engine::Texture::solid(80, 40, 0xccccccff));
    tab->setPosition(400, 100);
    sceneLayer->addChild(tab);
    struct Case {
        const char* what;
        bool useHandCursor, enabled;
        float x, y;
        engine::Cursor shown;
    };
    // The cases share one stage and run in order, so the last one starts with the pointer still
    // over the tab. The point (150, 120) lies on the button, which covers 100 to 220 by 100 to
    // 150, and (420, 120) lies on the tab. The two flags are applied to the button only.
    for (const Case& c : {Case{"over the button", true, true, 150, 120, engine::Cursor::Button},
                          Case{"off it", true, true, 10, 10, engine::Cursor::Auto},
                          Case{"over a button without the hand", false, true, 150, 120, engine::Cursor::Auto},
                          Case{"over a button not enabled", true, false, 150, 120, engine::Cursor::Auto},
                          Case{"over a tab", true, true, 420, 120, engine::Cursor::Button},
                          Case{"from the tab to nothing", true, true, 700, 400, engine::Cursor::Auto}}) {
        button->useHandCursor = c.useHandCursor;
        button->setEnabled(c.enabled);
        app().stage().processTouch(engine::TouchPhase::Hover, c.x, c.y);
        frames(1);  // the main loop shows the stage's cursor
        EXPECT_EQ(app().cursor().shown(), c.shown) << c.what;
    }
    // Pressed and released on the button, the hand stays while the pointer is over it.
    button->useHandCursor = true;
    button->setEnabled(true);
    tap(150, 120);
    frames(1);
    EXPECT_EQ(app().cursor().shown(), engine::Cursor::Button);
}

TEST_F(Buttons, PressPlaysTheClickAndReleaseTriggersOnce) {
    auto& stage = app().stage();
    stage.processTouch(engine::TouchPhase::Began, 150, 120);
    // The sound is requested on the press, before anything has triggered.
    EXPECT_EQ(played, std::vector<std::string>{"UI_click"});
    EXPECT_FLOAT_EQ(button->contents()->scaleX(), 0.9f);
    // The contents shrink to 0.9 around their centre, so the left edge moves in by half of the
    // lost width: (120 - 108) / 2 = 6.
    EXPECT_FLOAT_EQ(button->contents()->x(), 6);
    EXPECT_EQ(triggered, 0);
    stage.processTouch(engine::TouchPhase::Ended, 150, 120);
    EXPECT_EQ(triggered, 1);
    EXPECT_FLOAT_EQ(button->contents()->scaleX(), 1);
    // "triggered" bubbles to the containers.
    int heard = 0;
    sceneLayer->addEventListener(engine::Event::TRIGGERED, [&](engine::Event&) { ++heard; });
    tap(150, 120);
    EXPECT_EQ(heard, 1);
}

TEST_F(Buttons, PressDraggedOutsideTheMarginIsCancelled) {
    auto& stage = app().stage();
    stage.processTouch(engine::TouchPhase::Began, 150, 120);
    // The pressed contents cover 100 + 6 .. 100 + 114 on x.
    stage.processTouch(engine::TouchPhase::Moved, 214 + 50, 120);
    // The pressed right edge is at 214 and the margin is 50, so a release at 264 still triggers.
    stage.processTouch(engine::TouchPhase::Ended, 214 + 50, 120);
    EXPECT_EQ(triggered, 1);
    stage.processTouch(engine::TouchPhase::Began, 150, 120);
    // One unit further, at 265, the press is cancelled and the contents return to full size while
    // the finger is still down.
    stage.processTouch(engine::TouchPhase::Moved, 214 + 51, 120);
    EXPECT_FLOAT_EQ(button->contents()->scaleX(), 1);
    // Coming back over the button does not revive a cancelled press; a new Began is needed, so
    // triggered stays at 1.
    stage.processTouch(engine::TouchPhase::Moved, 150, 120);
    stage.processTouch(engine::TouchPhase::Ended, 150, 120);
    EXPECT_EQ(triggered, 1);
}

TEST_F(Buttons, EnabledAndDisableAreIndependentStates) {
    button->setEnabled(false);
    // Not being enabled shows as half alpha, and the tap is ignored.
    EXPECT_FLOAT_EQ(button->contents()->alpha(), 0.5f);
    tap(150, 120);
    EXPECT_EQ(triggered, 0);
    button->setEnabled(true);
    EXPECT_FLOAT_EQ(button->contents()->alpha(), 1);
    // Disabling leaves alpha at 1 and instead puts a colour filter on the contents and makes them
    // untouchable. The two states differ in looks, but either one stops the tap.
    button->setDisable(true);
    ASSERT_TRUE(button->contents()->filter());
    EXPECT_FLOAT_EQ(button->contents()->filter()->m[0], 0.3086f);
    EXPECT_FALSE(button->contents()->touchable());
    EXPECT_FLOAT_EQ(button->contents()->alpha(), 1);
    tap(150, 120);
    EXPECT_EQ(triggered, 0);
    button->setDisable(false);
    EXPECT_FALSE(button->contents()->filter());
}

TEST_F(Buttons, CaptionFollowsTheSizeAndSurvivesBeingEmptied) {
    EXPECT_EQ(button->fontName(), "Verdana");
    EXPECT_FLOAT_EQ(button->fontSize(), 12);
    EXPECT_EQ(button->text(), "");
    button->setFontSize(20);
    button->setFontColor(0xff0000);
    EXPECT_EQ(button->textField()->parent(), nullptr);  // shows once a text is set
    button->setText("lable");
    EXPECT_EQ(button->textField()->parent(), button->contents().get());
    // The caption box takes the new button size, 186 x 70, so the text is laid out for the resized
    // button.
    button->setWidth(186);
    button->setHeight(70);
    EXPECT_FLOAT_EQ(button->width(), 186);
    EXPECT_FLOAT_EQ(button->height(), 70);
    EXPECT_FLOAT_EQ(button->textBounds().width, 186);
    EXPECT_FLOAT_EQ(button->textField()->boxWidth(), 186);
    EXPECT_FLOAT_EQ(button->textField()->boxHeight(), 70);
    // An empty text takes the field off the contents but keeps the field's settings: "OK" comes
    // back with size 20 and the red set above.
    button->setText("");
    EXPECT_EQ(button->textField()->parent(), nullptr);
    button->setText("OK");
    EXPECT_FLOAT_EQ(button->fontSize(), 20);
    EXPECT_EQ(button->fontColor(), 0xff0000u);
    // A button needs a texture, so the constructor raises on null. This checks the type of the
    // error; the block below builds a second one to read its message.
    EXPECT_THROW(Scale9Button(nullptr, engine::Rectangle{}), engine::Error);
    try {
        Scale9Button b(nullptr, engine::Rectangle{});
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "Texture cannot be null");
    }
}

}  // namespace
}  // namespace framework_test
