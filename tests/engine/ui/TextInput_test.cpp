/*
 * Tests TextInput together with FocusManager, from taps and keys to the drawn pixels. A tap gives
 * an input the focus, the manager then passes text and keys to it, and a tap elsewhere or removal
 * from the stage takes the focus away. Most tests call the manager directly; others send keys
 * through the stage, render frames to look for cut glyphs, or use a hidden window to watch SDL's
 * text input state. Caret rectangles are in the input's own coordinates, while taps are in those
 * of the stage.
 */
#include "engine/ui/TextInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FocusManager.h"

using namespace engine;

namespace {

// Two inputs share one stage and one manager, so focus can pass between them. The stage is
// declared before the manager, which refers to it, and so is destroyed after it.
struct TextInputFixture : ::testing::Test {
    Stage stage{400, 300};
    FocusManager focus{stage, nullptr, false};
    Ptr<FontRegistry> fonts = std::make_shared<FontRegistry>();
    Ptr<TextInput> input = TextInput::create(fonts, 200, 40, TextFormat{.size = 20, .color = 0xffffff});
    Ptr<TextInput> other = TextInput::create(fonts, 200, 40, TextFormat{.size = 20});
    std::vector<std::string> events;
    void SetUp() override {
        input->setPosition(10, 10);
        other->setPosition(10, 100);
        stage.addChild(input);
        stage.addChild(other);
        // Only the first input is recorded. The type is captured by value because the loop
        // variable is gone by the time an event arrives.
        for (const char* type : {Event::CHANGE, TextInput::ENTER, TextInput::FOCUS_IN, TextInput::FOCUS_OUT})
            input->addEventListener(type, [this, type](Event&) { events.push_back(type); });
    }
    void tapInput() { uitest::tap(stage, 50, 30); }
};

}  // namespace

TEST_F(TextInputFixture, TouchFocusesTypingGoesInAndTouchElsewhereBlurs) {
    EXPECT_FALSE(focus.onTextInput("x"));  // nothing focused
    tapInput();
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(focus.focus(), input);
    EXPECT_TRUE(focus.onTextInput("héllo "));
    EXPECT_TRUE(focus.onTextInput("世界"));
    EXPECT_EQ(input->text(), "héllo 世界");
    // In a single-line input the key is used up and sends ENTER, but adds nothing to the text.
    EXPECT_TRUE(focus.onKeyDown(SDLK_RETURN));
    // The caret stands after the text, inside the box.
    Rectangle caret = input->caretRect();
    // The right limit is the input's width, 200, and not its right edge on the stage, 210.
    EXPECT_GT(caret.x, 50);
    EXPECT_LT(caret.right(), 200);
    uitest::tap(stage, 300, 250);  // empty stage area
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(focus.focus(), nullptr);
    EXPECT_FALSE(focus.onTextInput("ignored"));
    EXPECT_EQ(input->text(), "héllo 世界");
    // There is one change per piece of text passed in, not per character, and the text sent after
    // the blur leaves no event.
    EXPECT_EQ(events, (std::vector<std::string>{"focusIn", "change", "change", "enter", "focusOut"}));
}

TEST_F(TextInputFixture, FocusMovesBetweenInputsAndLeavesWithTheStage) {
    tapInput();
    uitest::tap(stage, 50, 120);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_TRUE(other->hasFocus());
    focus.onTextInput("b");
    EXPECT_EQ(other->text(), "b");
    EXPECT_EQ(input->text(), "");
    // Leaving the stage has to clear the focus in both places, or the manager would go on passing
    // keys to an input that is no longer shown.
    other->removeFromParent();
    EXPECT_FALSE(other->hasFocus());
    EXPECT_EQ(focus.focus(), nullptr);
    // Without a focus manager on its stage an input focuses itself.
    Stage bare(100, 100);
    auto alone = TextInput::create(fonts, 80, 30);
    bare.addChild(alone);
    uitest::tap(bare, 10, 10);
    EXPECT_TRUE(alone->hasFocus());
    alone->clearFocus();
    EXPECT_FALSE(alone->hasFocus());
}

TEST_F(TextInputFixture, MaxCharsAndRestrictApplyToTypedText) {
    input->setMaxChars(6);
    input->setRestrict("0-9a-zA-Z@.");
    tapInput();
    // Filtering comes before the limit: the space, ! and é are dropped without using up room, then
    // "abc@d." fills the six places and "ef" is cut off.
    focus.onTextInput("ab c@d!é.ef");
    EXPECT_EQ(input->text(), "abc@d.");
    focus.onTextInput("z");
    EXPECT_EQ(input->text(), "abc@d.");
    // Code may set anything.
    input->setText("too long for the limit");
    EXPECT_EQ(input->text(), "too long for the limit");
}

TEST_F(TextInputFixture, PasswordShowsOneMaskPerCodePointAndPromptWhileEmpty) {
    input->setDisplayAsPassword(true);
    input->setPrompt("password");
    // Four masks stand for eight bytes of text, so the mask does not follow the byte length.
    input->setText("pä😀1");
    EXPECT_EQ(input->shownText(), "****");
    input->setMaskChar("●");
    EXPECT_EQ(input->shownText(), "●●●●");
    input->setText("");
    // The prompt is not part of shownText, even while it stands in for the missing text.
    EXPECT_EQ(input->shownText(), "");
    tapInput();
    // Copying a password gives nothing away.
    focus.onTextInput("secret");
    EXPECT_TRUE(focus.onKeyDown(SDLK_a, KMOD_CTRL));
    // The cut key counts as handled, yet the selected password stays in the field.
    EXPECT_TRUE(focus.onKeyDown(SDLK_x, KMOD_CTRL));
    EXPECT_EQ(input->text(), "secret");
}

TEST_F(TextInputFixture, SelectAllThenTypingReplacesAndBackspaceRemovesWholeCodePoints) {
    input->setText("old text");
    tapInput();
    EXPECT_TRUE(focus.onKeyDown(SDLK_a, KMOD_CTRL));
    EXPECT_EQ(input->selectedText(), "old text");
    focus.onTextInput("añ😀");
    EXPECT_EQ(input->text(), "añ😀");
    focus.onKeyDown(SDLK_BACKSPACE);
    EXPECT_EQ(input->text(), "añ");
    focus.onKeyDown(SDLK_BACKSPACE);
    EXPECT_EQ(input->text(), "a");
    input->selectRange(0, 1);
    EXPECT_EQ(input->selectionBeginIndex(), 0u);
    EXPECT_EQ(input->selectionEndIndex(), 1u);
    focus.onKeyDown(SDLK_DELETE);
    EXPECT_EQ(input->text(), "");
    EXPECT_FALSE(focus.onKeyDown(SDLK_ESCAPE));  // not an editing key: left to the app
}

TEST_F(TextInputFixture, TheTapThatFocusesKeepsTheSelectionMadeOnEntry) {
    input->setText("old name");
    // The handler runs in the middle of the tap that gives the focus. If that same tap then placed
    // the caret, the selection would be lost and "new" would be inserted into the old name instead
    // of replacing it.
    input->addEventListener(TextInput::FOCUS_IN, [this](Event&) { input->selectAll(); });
    tapInput();
    ASSERT_TRUE(input->hasFocus());
    EXPECT_TRUE(focus.onTextInput("new"));
    EXPECT_EQ(input->text(), "new");
    // Once focused, a tap places the caret again.
    input->selectAll();
    // x 12 is two units inside the input, so the caret lands before the first letter and "x" goes
    // in front.
    uitest::tap(stage, 12, 30);
    EXPECT_EQ(input->selectionBeginIndex(), input->selectionEndIndex());
    EXPECT_TRUE(focus.onTextInput("x"));
    EXPECT_EQ(input->text(), "xnew");
}

TEST_F(TextInputFixture, LongSingleLineKeepsTheCaretInView) {
    tapInput();
    // Forty wide letters at size 20 do not fit in 200 units, so the text has to scroll to keep the
    // caret inside.
    for (int i = 0; i < 40; ++i) focus.onTextInput("W");
    Rectangle caret = input->caretRect();
    EXPECT_GE(caret.x, 0);
    EXPECT_LE(caret.right(), 200);
    focus.onKeyDown(SDLK_HOME);
    EXPECT_NEAR(input->caretRect().x, 0, 1);
    // The caret blinks on the frame clock while focused.
    bool seenOff = false, seenOn = false;
    // Thirty frames are enough to meet both states of the blink. The conditional picks which of
    // the two flags is set.
    for (int i = 0; i < 30; ++i) {
        uitest::step(stage);
        (input->caretVisible() ? seenOn : seenOff) = true;
    }
    EXPECT_TRUE(seenOn && seenOff);
}

// Opaque pixels in one column of the frame, over the input's rows.
int inkInColumn(const Texture& frame, int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        const auto* p = &frame.pixels().rgba[(static_cast<std::size_t>(y) * frame.pixels().width + x) * 4];
        // A pixel counts as ink when its three colour channels add up to more than 200. Alpha is
        // not read, so the count relies on the frame being cleared to black. Row y1 itself is left
        // out.
        if (p[0] + p[1] + p[2] > 200) ++n;
    }
    return n;
}

TEST_F(TextInputFixture, ALongLineShowsNoGlyphCutAtTheEdges) {
    auto renderer = SdlRenderer::createHeadless(400, 300);
    // Draws the stage as it is now, without stepping it, so each call shows the effect of the
    // lines just before it.
    auto frame = [&] {
        renderer->beginFrame({0, 0, 0, 255});
        stage.render(*renderer);
        renderer->endFrame();
        return renderer->lastFrame();
    };
    // The input spans x 10..210 and y 10..50.
    input->setText("MMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    // Unfocused: from its start, the glyph across the right edge hidden.
    EXPECT_EQ(inkInColumn(*frame(), 209, 10, 50), 0);
    // Ink near the left edge proves that the text was drawn at all; without this, an empty frame
    // would pass the check on column 209.
    EXPECT_GT(inkInColumn(*frame(), 12, 10, 50), 0);
    // Focused with the caret at the end: scrolled, the glyph across the left edge hidden.
    tapInput();
    focus.onKeyDown(SDLK_END);
    EXPECT_LE(input->caretRect().right(), 200);
    // Column 10 is the first one inside the input, where a glyph cut by the scrolling would show.
    EXPECT_EQ(inkInColumn(*frame(), 10, 10, 50), 0);
    // Leaving the field shows the start again.
    uitest::tap(stage, 300, 250);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_GT(inkInColumn(*frame(), 12, 10, 50), 0);
    // A tap near the start puts the caret there, where the text showed when it was tapped.
    uitest::tap(stage, 12, 30);
    EXPECT_TRUE(input->hasFocus());
    // Had the text still been scrolled to its end when the tap was resolved, the same point would
    // have given an index far along the line.
    EXPECT_EQ(input->selectionBeginIndex(), 0u);
    EXPECT_NEAR(input->caretRect().x, 0, 1);
}

TEST(TextInputKeys, StageKeysReachTheFocusedInputAndTapsPlaceTheCaret) {
    Stage stage(400, 300);
    FocusManager focus(stage);  // hears the stage's key events
    auto fonts = std::make_shared<FontRegistry>();
    auto input = TextInput::create(fonts, 300, 40, TextFormat{.size = 20});
    stage.addChild(input);
    input->setText("abcdef");
    uitest::tap(stage, 5, 20);
    ASSERT_TRUE(input->hasFocus());
    // The tap near the left edge put the caret before "a".
    EXPECT_EQ(input->selectionBeginIndex(), 0u);
    // processKey takes other numbers than onKeyDown: delete is 46 here, while SDLK_DELETE is 127.
    EXPECT_TRUE(stage.processKey(true, 46));  // delete: used, so the default action is prevented
    EXPECT_EQ(input->text(), "bcdef");
    stage.processKey(true, 35);  // end
    stage.processKey(true, 8);   // backspace
    EXPECT_EQ(input->text(), "bcde");
    EXPECT_FALSE(stage.processKey(true, 27));  // escape is the app's
    // The caret stands after "bcde", so its x is the width of the text. The input sits at the
    // stage's origin, so half of that can be used directly as a tap position and has to land
    // strictly between the first and last index.
    float end = input->caretRect().x;
    uitest::tap(stage, end / 2, 20);
    EXPECT_GT(input->selectionBeginIndex(), 0u);
    EXPECT_LT(input->selectionBeginIndex(), 4u);
}

TEST(TextInputKeys, MultilineReturnBreaksTheLine) {
    Stage stage(400, 300);
    FocusManager focus(stage, nullptr, false);
    auto input = TextInput::create(std::make_shared<FontRegistry>(), 300, 120, TextFormat{.size = 20});
    input->setMultiline(true);
    stage.addChild(input);
    int enters = 0;
    input->addEventListener(TextInput::ENTER, [&](Event&) { ++enters; });
    input->setFocus();
    focus.onTextInput("one");
    // The caret is read after "one", after the break and after "two": the break moves it down and
    // back to the left edge, and typing then moves it right on the same line.
    Rectangle first = input->caretRect();
    focus.onKeyDown(SDLK_RETURN);
    Rectangle second = input->caretRect();
    focus.onTextInput("two");
    EXPECT_EQ(input->text(), "one\ntwo");
    EXPECT_EQ(enters, 0);
    EXPECT_GT(second.y, first.y);
    EXPECT_NEAR(second.x, 0, 1);
    EXPECT_GT(input->caretRect().x, 0);
    EXPECT_FLOAT_EQ(input->caretRect().y, second.y);
}

// Uses a real but hidden window, because SDL's text input state is what is being checked. Where no
// window can be created the test is skipped, not failed.
TEST(TextInputKeys, FocusStartsAndBlurStopsPlatformTextInputWhenAWindowExists) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("ui", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    // SDL may turn text input on by itself when video starts, so it is stopped here to make sure
    // that the tap below is what activates it.
    SDL_StopTextInput();
    {
        // The inner scope destroys the manager before the check that follows it, and while the
        // window it was given still exists.
        Stage stage(200, 100);
        FocusManager focus(stage, window);
        auto input = TextInput::create(std::make_shared<FontRegistry>(), 100, 30);
        stage.addChild(input);
        uitest::tap(stage, 10, 10);
        EXPECT_TRUE(input->hasFocus());
        EXPECT_TRUE(SDL_IsTextInputActive());
        uitest::tap(stage, 150, 80);
        EXPECT_FALSE(input->hasFocus());
        EXPECT_FALSE(SDL_IsTextInputActive());
        // Focus is taken once more so that text input is active when the scope ends; otherwise the
        // last check would pass without the manager doing anything.
        uitest::tap(stage, 10, 10);
        EXPECT_TRUE(SDL_IsTextInputActive());
    }
    // The manager going away stops it too.
    EXPECT_FALSE(SDL_IsTextInputActive());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
