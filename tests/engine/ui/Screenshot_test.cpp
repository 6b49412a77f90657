/*
 * Draws a list, a text input and a modal pop-up into a headless 400 by 300 renderer, then checks
 * single pixels of the finished frame. The widgets are set up first, the stage is stepped once and
 * rendered between beginFrame and endFrame, and both the saved image and the colour checks come
 * from that one frame. The sample points follow from the positions and sizes set during the setup,
 * so moving a widget means working them out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "UiTestSupport.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/List.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/TextInput.h"

using namespace engine;

namespace {
Color pixel(const Texture& frame, int x, int y) {
    const auto& p = frame.pixels();
    // Four bytes per pixel, row after row: at a width of 400, pixel (200, 150) starts at byte (150
    // * 400 + 200) * 4 = 240800. x and y must lie inside the frame.
    const auto* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {q[0], q[1], q[2], q[3]};
}
void expectNear(Color c, int r, int g, int b, const char* what) {
    // The tolerance of 3 absorbs blending and rounding: half of 0x33 is 25.5, while the callers'
    // integer division gives 25.
    EXPECT_NEAR(c.r, r, 3) << what;
    EXPECT_NEAR(c.g, g, 3) << what;
    EXPECT_NEAR(c.b, b, 3) << what;
}
}  // namespace

TEST(UiScreenshot, ListTextInputAndModalPopUpDrawHeadless) {
    auto renderer = SdlRenderer::createHeadless(400, 300);
    Stage stage(400, 300);
    FocusManager focus(stage);
    auto fonts = std::make_shared<FontRegistry>();

    auto list = std::make_shared<List>();
    list->setSize(180, 280);
    list->setPosition(10, 10);
    ListLayout layout;
    layout.verticalGap = 4;
    list->setLayout(layout);
    list->setItemRendererFactory([fonts] {
        auto r = std::make_shared<DefaultListItemRenderer>(fonts, 180, 32,
                                                           TextFormat{.size = 16, .hAlign = HAlign::Left});
        r->backgroundColor = 0x336633;
        r->setData({});
        return r;
    });
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) names.push_back("Row " + std::to_string(i));
    list->setDataProvider(ListCollection::of(names));
    list->setSelectedIndex(1);
    stage.addChild(list);

    auto field = std::make_shared<Quad>(190, 40, Color::fromRGB(0xeeeeee));
    field->setPosition(200, 10);
    stage.addChild(field);
    auto input = TextInput::create(fonts, 180, 40, TextFormat{.size = 20, .color = 0x000000});
    input->setPosition(205, 10);
    input->setPrompt("name");
    stage.addChild(input);
    input->setFocus();
    focus.onTextInput("héllo");

    PopUpManager popUps(stage);
    auto dialog = std::make_shared<Quad>(150, 100, Color::fromRGB(0xcc0000));
    popUps.addPopUp(dialog);
    uitest::step(stage);

    renderer->beginFrame({0, 0, 0, 255});
    stage.render(*renderer);
    renderer->endFrame();
    auto path = std::filesystem::path(GAME_BINARY_DIR) / "ui_screenshot.png";
    renderer->screenshot(path.string());
    EXPECT_TRUE(std::filesystem::exists(path));

    Ptr<Texture> frame = renderer->lastFrame();
    // The pop-up, centred, over everything.
    expectNear(pixel(*frame, 200, 150), 0xcc, 0, 0, "pop-up");
    // Everything else shows through the half-dark overlay.
    expectNear(pixel(*frame, 180, 20), 0x33 / 2, 0x66 / 2, 0x33 / 2, "row 0");
    // The list starts at y 10 and a row with its gap takes 32 + 4, so row 1 starts at 46 and this
    // samples y 56.
    expectNear(pixel(*frame, 180, 10 + 36 + 10), 0x33 / 2, 0x66 / 2, 0xaa / 2, "selected row 1");
    // Row 0 ends at y 42 and row 1 starts at 46, so y 44 is the middle of the gap.
    expectNear(pixel(*frame, 180, 10 + 32 + 2), 0, 0, 0, "gap between rows");
    expectNear(pixel(*frame, 385, 45), 0xee / 2, 0xee / 2, 0xee / 2, "input background");
    // The list ends at y 10 + 280 = 290, although its thousand rows would reach far beyond that.
    expectNear(pixel(*frame, 150, 295), 0, 0, 0, "below the list's clip");
    // Some dark text pixels inside the input.
    int ink = 0;
    // The pale background is about 0x77 (119) under the overlay, so a red value below 60 has to
    // come from the black text. The dialog starts at y 100 and stays out of the scanned rows.
    for (int y = 15; y < 45; ++y)
        for (int x = 205; x < 280; ++x)
            if (pixel(*frame, x, y).r < 60) ++ink;
    EXPECT_GT(ink, 20);
}
