/*
 * Runs ScenarioDriver commands, display paths and tree dumps against a small screen on a headless
 * 400x300 application. Driver builds the screen anew for each test, while the application itself
 * is shared. Commands go in as script text through run or runText, and the tests watch what comes
 * out at the far end: button triggers, input text, touch events, exit codes and failure files.
 */
#include "app/ScenarioDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DisplayDump.h"
#include "app/DisplayPath.h"
#include "engine/app/Application.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/TextInput.h"

namespace fs = std::filesystem;

namespace {

// Made on first use and kept for the whole process, so whatever a test leaves on the stage would
// reach the next one unless the fixture clears it.
engine::Application& application() {
    static engine::Application application([] {
        engine::Application::Options o;
        o.headless = true;
        o.width = 400;
        o.height = 300;
        return o;
    }());
    return application;
}

// A small screen: a panel with a button, a label and an input, the focus manager wired as the client
// wires it.
class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        application().stage().removeChildren(0, -1, true);
        out = fs::temp_directory_path() / ("driver_test_" + std::to_string(::getpid()));
        fs::remove_all(out);
        panel = std::make_shared<engine::Sprite>();
        panel->setName("panel");
        panel->setPosition(10, 20);
        application().stage().addChild(panel);
        button = std::make_shared<engine::Button>(engine::Texture::solid(80, 40, 0xff00ff00));
        // The dump prints this name as the button's texture.
        button->upState()->setName("btn_up");
        button->setName("btn_ok");
        button->setPosition(20, 30);
        button->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { ++taps; });
        panel->addChild(button);
        label = engine::TextField::create(fonts, 100, 20, "Say \"hi\"\nthere");
        // The odd y shows the dump's rounding, 30.257 to 30.26, and the scale halves the 100x20
        // field to 50x10.
        label->setPosition(150, 30.257f);
        label->setScale(0.5f);
        panel->addChild(label);
        input = engine::TextInput::create(fonts, 120, 30);
        input->setName("input_user");
        input->setPosition(20, 100);
        panel->addChild(input);
        // A hidden namesake of the button, placed in front of the panel in child order. A
        // depth-first search meets it first and has to pass it over.
        hidden = std::make_shared<engine::Quad>(10, 10);
        hidden->setName("btn_ok");
        hidden->setVisible(false);
        application().stage().addChildAt(hidden, 0);
        focus =
            std::make_unique<engine::FocusManager>(application().stage(), application().renderer().window());
        typing = application().onTextInput.add([this](const std::string& s) { focus->onTextInput(s); });
        app::ScenarioDriver::Options o;
        o.outDir = out.string();
        o.focus = [this] { return focus.get(); };
        driver = std::make_unique<app::ScenarioDriver>(application(), o);
    }
    // The driver and the typing connection both reach into focus through lambdas, so they go
    // before it does.
    void TearDown() override {
        driver.reset();
        typing.disconnect();
        focus.reset();
        application().stage().removeChildren(0, -1, true);
        fs::remove_all(out);
    }
    engine::Ptr<engine::FontRegistry> fonts = std::make_shared<engine::FontRegistry>();
    fs::path out;
    engine::Ptr<engine::Sprite> panel;
    engine::Ptr<engine::Button> button;
    engine::Ptr<engine::TextField> label;
    engine::Ptr<engine::TextInput> input;
    engine::Ptr<engine::Quad> hidden;
    std::unique_ptr<engine::FocusManager> focus;
    engine::Connection typing;
    std::unique_ptr<app::ScenarioDriver> driver;
    int taps = 0;
};

}  // namespace

TEST_F(Driver, PathsFindTheFirstVisibleMatchDepthFirst) {
    struct Case {
        const char* path;
        engine::DisplayObject* expected;
    };
    for (const Case& c :
         {Case{"panel/btn_ok", button.get()}, Case{"btn_ok", nullptr},  // the hidden one only
          Case{"**/btn_ok", button.get()}, Case{"*/btn_ok", button.get()}, Case{"*/*/btn_ok", nullptr},
          Case{"**/Button:btn_ok", button.get()}, Case{"**/Quad:btn_ok", nullptr},
          Case{"**/TextInput:*", input.get()}, Case{"**/text=\"Say \\\"hi\\\"\nthere\"", label.get()},
          Case{"panel/**", panel.get()}, Case{"**/input_user", input.get()},
          // an unnamed object answers to its class, a named one to its name alone
          Case{"panel/TextField", label.get()}, Case{"panel/Button", nullptr}}) {
        EXPECT_EQ(app::DisplayPath(c.path).find(application().stage()), c.expected) << c.path;
    }
    EXPECT_THROW(app::DisplayPath("panel//btn_ok"), engine::Error);
    // With the second argument true, an untouchable parent rules out its children as well.
    panel->setTouchable(false);
    EXPECT_EQ(app::DisplayPath("**/btn_ok").find(application().stage(), true), nullptr);
    EXPECT_EQ(app::DisplayPath("**/btn_ok").find(application().stage(), false), button.get());
}

TEST_F(Driver, DumpWritesOneLinePerObjectInTheIssuedFormat) {
    const std::string tree = app::DisplayDump::tree(application().stage());
    std::istringstream lines(tree);
    std::vector<std::string> l;
    for (std::string s; std::getline(lines, s);) l.push_back(s);
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0], "stage Stage x=0 y=0 w=400 h=300");
    EXPECT_EQ(l[1], "  btn_ok Quad x=0 y=0 w=10 h=10 hidden");
    // The size is the union of the children's bounds: x from 20 to 200 gives 180, y from 30 to 130
    // gives 100.
    EXPECT_EQ(l[2], "  panel Sprite x=10 y=20 w=180 h=100");
    EXPECT_EQ(l[3], "    btn_ok Button x=20 y=30 w=80 h=40 texture=btn_up");
    EXPECT_NE(
        tree.find(
            "    - TextField x=150 y=30.26 w=50 h=10 sx=0.5 sy=0.5 text=\"Say \\\"hi\\\"\\nthere\" ink="),
        std::string::npos)
        << tree;
    // Rounded to two decimals this is a negative zero, which must be written without its sign.
    EXPECT_EQ(app::DisplayDump::number(-0.001), "0");
    EXPECT_EQ(app::DisplayDump::number(2.5), "2.5");
}

TEST_F(Driver, TapsTypeAndKeysGoThroughTheEventQueue) {
    driver->run("tap **/btn_ok");
    EXPECT_EQ(taps, 1);
    EXPECT_THROW(driver->run("type abc"), app::ScenarioDriver::Failure);  // nothing focused
    // The tap gives the input the focus that the type command needs.
    driver->run("tap panel/input_user");
    ASSERT_TRUE(input->hasFocus());
    // The text has to be sent in several events, and its two-byte letters must come through whole.
    driver->run("type héllo wörld, a text longer than one SDL text event holds");
    driver->run("key BackSpace");
    EXPECT_EQ(input->text(), "héllo wörld, a text longer than one SDL text event hold");
    // Part of a shown text is enough for a match.
    driver->run("expect-text héllo");
    EXPECT_THROW(driver->run("expect-text nowhere"), app::ScenarioDriver::Failure);
    driver->run("expect-not **/missing");
    EXPECT_THROW(driver->run("expect-not **/input_user"), app::ScenarioDriver::Failure);
    // A command that cannot be understood raises engine::Error, while a step whose condition is
    // not met raises Failure.
    EXPECT_THROW(driver->run("bogus 1"), engine::Error);
    EXPECT_THROW(driver->run("key ctrl+nokey"), engine::Error);
}

TEST_F(Driver, ATapOnACoveredControlFailsAndNamesTheCover) {
    // Added last and as large as the stage, the overlay lies over everything. Being half
    // transparent does not let the tap through.
    auto overlay = std::make_shared<engine::Quad>(400, 300, engine::Color{0, 0, 0, 128});
    overlay->setName("modalOverlay");
    application().stage().addChild(overlay);
    try {
        driver->tap("**/btn_ok");
        FAIL() << "the covered button was tapped";
    } catch (const app::ScenarioDriver::Failure& f) {
        EXPECT_NE(std::string(f.what()).find("covered by modalOverlay"), std::string::npos) << f.what();
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(Driver, AFailedScriptLineExitsThreeWithItsLineAndTheFailureFiles) {
    testing::internal::CaptureStderr();
    const int status = driver->runText("# waits\nwait 0.1\nuntil **/nothing 0.2\nlog not reached\n", "s.txt");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, app::ScenarioDriver::kFailed);
    EXPECT_NE(err.find("s.txt:3: until **/nothing: not found after 0.2 s"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_regular_file(out / "fail.png"));
    std::ifstream dump(out / "fail.txt");
    std::string first;
    std::getline(dump, first);
    EXPECT_EQ(first, "stage Stage x=0 y=0 w=400 h=300");
    // A bad line is found before anything runs.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // Had the script begun to run, "log first" would have printed something, so the empty standard
    // output proves that paths are checked beforehand.
    EXPECT_EQ(driver->runText("log first\nwait 1\nuntil a//b\n", "t.txt"), app::ScenarioDriver::kBadScript);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("t.txt:3: path 'a//b' has an empty segment"),
              std::string::npos);
}

TEST_F(Driver, HoldDragAndSwipeRunTheirTouchesOverFrames) {
    struct Seen {
        engine::TouchPhase phase;
        float x, y;
        double at;
    };
    std::vector<Seen> seen;
    // Covers the whole stage on top of the panel, so the touches land on it wherever they move.
    auto pad = std::make_shared<engine::Quad>(400, 300, engine::Color{0, 0, 0, 255});
    pad->setName("pad");
    application().stage().addChild(pad);
    // Hover touches are left out so that the first and last entries are the press and the release.
    pad->addEventListener(engine::Event::TOUCH, [&](engine::Event& e) {
        if (const auto* t = static_cast<engine::TouchEvent&>(e).getTouch(pad.get()))
            if (t->phase() != engine::TouchPhase::Hover)
                seen.push_back({t->phase(), t->globalX(), t->globalY(), application().stage().elapsed()});
    });
    // The drag starts at the pad's centre, (200, 150), and ends at (300, 100).
    driver->run("drag pad 100 -50 0.5");
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen.front().x, 200);
    EXPECT_FLOAT_EQ(seen.front().y, 150);
    EXPECT_EQ(seen.back().phase, engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen.back().x, 300);
    EXPECT_FLOAT_EQ(seen.back().y, 100);
    // The release falls on a frame, so it may be off by 1/24 s; 1e-9 covers floating-point
    // rounding.
    EXPECT_NEAR(seen.back().at - seen.front().at, 0.5, 1.0 / 24 + 1e-9);

    seen.clear();
    driver->run("hold pad 1");
    // A touch that does not move reports only its press and its release.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen.back().at - seen.front().at, 1.0, 1.0 / 24 + 1e-9);

    seen.clear();
    driver->run("swipe -120 0");
    ASSERT_GE(seen.size(), 3u);
    // A swipe names no target. It ends at 200 - 120 = 80, counted from the middle of the stage.
    EXPECT_FLOAT_EQ(seen.back().x, 80);
}
