/*
 * Feeds hand-built SDL events to a headless Application, which passes them on to the stage and,
 * for typed text, to a FocusManager. One list and one input share the stage, so the test can
 * follow a drag, the throw after it, and focus moving to the input and away again. Frames are
 * stepped by hand, so the scroll runs on simulated time.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <numeric>

#include "UiTestSupport.h"
#include "engine/app/Application.h"
#include "engine/ui/DragDropManager.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/List.h"
#include "engine/ui/TextInput.h"

using namespace engine;

namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL keeps motion and button coordinates in different members of the event union, so the type
    // decides which to fill.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Text longer than the event's fixed array is cut, but still ends in a null.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}

}  // namespace

// The whole road from SDL events through the application's loop to the controls.
TEST(UiUnderApplication, SdlEventsScrollAListAndTypeIntoAnInput) {
    Application::Options options;
    options.width = 400;
    options.height = 400;
    options.headless = true;
    Application app(options);
    FocusManager focus(app.stage(), app.renderer().window());
    auto typing = app.onTextInput.add([&](const std::string& s) { focus.onTextInput(s); });

    auto list = std::make_shared<List>();
    list->setSize(300, 300);
    list->setItemRendererFactory([] { return std::make_shared<uitest::Row>(300, 50); });
    std::vector<int> items(500);
    std::iota(items.begin(), items.end(), 0);
    list->setDataProvider(ListCollection::of(items));
    app.stage().addChild(list);
    auto input = TextInput::create(std::make_shared<FontRegistry>(), 80, 40);
    input->setPosition(310, 10);
    app.stage().addChild(input);
    app.step(1.0 / 24);

    app.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 150, 250));
    // Ten moves of 20 take the pointer from 250 to 50, hence the scroll position of 200 below.
    for (int y = 230; y >= 50; y -= 20) {
        app.step(1.0 / 24);
        app.handleEvent(mouse(SDL_MOUSEMOTION, 150, y));
    }
    app.handleEvent(mouse(SDL_MOUSEBUTTONUP, 150, 50));
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), 200);
    for (int i = 0; i < 24 * 5; ++i) app.step(1.0 / 24);
    EXPECT_FALSE(list->isScrolling());
    float rest = list->verticalScrollPosition();
    EXPECT_GT(rest, 200);  // thrown on after the release
    auto first = list->activeRenderers().front();
    EXPECT_EQ(std::any_cast<int>(first->data()), static_cast<int>(first->index()));
    // Six rows of 50 fill the 300 view, a seventh shows when unaligned, and one more on each side
    // makes 9.
    EXPECT_LE(list->rendererCount(), 9u);

    app.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 330, 30));
    app.handleEvent(mouse(SDL_MOUSEBUTTONUP, 330, 30));
    EXPECT_TRUE(input->hasFocus());
    app.handleEvent(typed("ok ✓"));
    EXPECT_EQ(input->text(), "ok ✓");
    // A tap on the list takes the focus away and selects a row.
    app.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 150, 25));
    app.handleEvent(mouse(SDL_MOUSEBUTTONUP, 150, 25));
    EXPECT_FALSE(input->hasFocus());
    // The list lies at the stage's origin, so y 25 is rest + 25 in the content: a rest of 430
    // would give 455 / 50, row 9.
    EXPECT_EQ(list->selectedIndex(), static_cast<int>((rest + 25) / 50));
}
