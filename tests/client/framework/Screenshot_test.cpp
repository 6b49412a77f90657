/*
 * Renders a dialog over a coloured scene without a window, saves the frame as a PNG and checks
 * single pixels of the loaded picture. The scene and the dialog are built from plain quads of
 * known colours, so the expected values can be worked out by hand. The test opens both through
 * their managers, moves the clock on, takes the picture, and then compares one point outside the
 * dialog and one on its panel.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>

#include "FrameworkFixture.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/com/scene/BaseScene.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace framework_test {
namespace {

class MeadowScene : public com::scene::BaseScene {
public:
    void init() override {
        addChild(std::make_shared<engine::Quad>(960, 640, engine::Color::fromRGB(0x2e7d32)));
        // Six houses 150 apart: the last starts at x 790 and ends at 900, inside the 960 wide
        // meadow.
        for (int i = 0; i < 6; ++i) {
            auto house = std::make_shared<engine::Quad>(110, 90, engine::Color::fromRGB(0xc8a165));
            house->setPosition(40.0f + i * 150, 420);
            addChild(house);
        }
    }
};

class NoticeDlg : public com::dialog::Dialog {
public:
    void init() override {
        addChild(std::make_shared<engine::Quad>(480, 300, engine::Color::fromRGB(0x283593)));
        engine::TextFormat title;
        title.size = 28;
        title.color = 0xffffff;
        addChild(engine::TextField::create(com::view::ViewRuntime::fonts(), 480, 80, "Notice", title));
        auto ok = std::make_shared<com::components::Scale9Button>(engine::Texture::solid(120, 50, 0xf9a825ff),
                                                                  engine::Rectangle{10, 10, 100, 30});
        ok->setPosition(180, 220);
        ok->setFontSize(24);
        ok->setText("OK");
        _okButton = ok;
        addChild(ok);
    }
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
              const Callback& ok, const Callback& cancel) override {
        Dialog::open(layer, parameter, ok, cancel);
        // Centring comes after the base class has opened the dialog on its layer.
        setToCenter();
    }
};

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    // A PNG may load in another pixel layout. After the conversion the bytes of a pixel are red,
    // green, blue, alpha on any byte order, so the result is 0xRRGGBB and alpha is dropped.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are found by pitch, not by width * 4, because SDL may pad them.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    p = (Uint32(row[0]) << 16) | (Uint32(row[1]) << 8) | row[2];
    SDL_FreeSurface(rgba);
    return p;
}

TEST_F(Framework, DialogOverASceneRendersHeadless) {
    com::scene::SceneMgr::instance()->changeScene<MeadowScene>();
    auto d = com::dialog::DialogMgr::instance()->open<NoticeDlg>();
    ASSERT_TRUE(d);
    advance(0.6);
    const std::string path = std::string(GAME_BINARY_DIR) + "/framework_dialog_over_scene.png";
    // A picture left by an earlier run would let the load below succeed even if nothing was
    // written.
    std::filesystem::remove(path);
    app().screenshot(path);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << path;
    EXPECT_EQ(shot->w, 960);
    // The scene under the background: a 50% black picture at alpha 0.5 keeps 75% of the green.
    const Uint32 scene = pixelAt(shot, 10, 10);
    const Uint32 green = 0x2e7d32;
    for (int shift : {16, 8, 0}) {
        // For the green 0x2e7d32 the channels 46, 125 and 50 give 34, 93 and 37 after truncation;
        // the tolerance of 2 covers rounding in the blending.
        const int want = static_cast<int>(((green >> shift) & 0xff) * 0.75);
        const int got = static_cast<int>((scene >> shift) & 0xff);
        EXPECT_NEAR(got, want, 2) << std::hex << scene;
    }
    // The point lies on bare panel, below the 80 high title and above the button at y 220, so the
    // colour must match exactly.
    const Uint32 panel = pixelAt(shot, 480, 330);
    EXPECT_EQ(panel, 0x283593u) << std::hex << panel;
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace framework_test
