/*
 * Renders small scenes through the app, saves them as PNG files in the build directory and checks
 * chosen pixels of the loaded image. A test builds its scene, advances time, takes the screenshot
 * and then samples it, so what is checked is the finished picture rather than the display tree.
 * Sample points come from known positions or from the bounds of the drawn object, and colours are
 * compared as 0xRRGGBB.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

#include "WidgetsFixture.h"
#include "client/game/base/BaseIcon.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/spriter/AnimationSet.h"
#include "client/spriter/SpriterClip.h"
#include "engine/anim/Juggler.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale9Image.h"

namespace widgets_test {
namespace {

// A two-piece figure whose arm swings: 1 s loop.
const char* kFigure = R"(<?xml version="1.0" encoding="UTF-8"?><spriter_data scml_version="1.0">
<folder id="0" name="p">
  <file id="0" name="p/body.png" width="40" height="80" pivot_x="0.5" pivot_y="0"/>
  <file id="1" name="p/arm.png" width="60" height="14" pivot_x="0" pivot_y="0.5"/>
</folder>
<entity id="0" name="figure"><animation id="0" name="wave" length="1000">
  <mainline><key id="0" time="0"><object_ref id="0" timeline="0" key="0" z_index="0"/><object_ref id="1" timeline="1" key="0" z_index="1"/></key></mainline>
  <timeline id="0" name="body"><key id="0" time="0"><object folder="0" file="0" x="0" y="0"/></key></timeline>
  <timeline id="1" name="arm">
    <key id="0" time="0"><object folder="0" file="1" x="10" y="60" angle="0"/></key>
    <key id="1" time="500"><object folder="0" file="1" x="10" y="60" angle="60"/></key>
  </timeline>
</animation></entity></spriter_data>)";

// Converts the surface so that the bytes lie in the order R, G, B, A on any platform, then packs
// the first three: 2e 7d 32 becomes 0x2e7d32, and alpha is dropped. x and y must lie inside the
// surface. The caller keeps ownership of s; the converted surface is freed here.
Uint32 pixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are pitch bytes apart, which can be more than width * 4, so the row offset must not be
    // worked out from the width.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Uint32 rgb = (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | p[2];
    SDL_FreeSurface(rgba);
    return rgb;
}

TEST_F(Widgets, DemoSceneWithMessageDialogCurrencyBarIconAndClip) {
    sceneLayer->addChild(std::make_shared<engine::Quad>(960, 640, engine::Color::fromRGB(0x2e7d32)));
    auto player = game::managers::GameMgr::instance();
    player->coin = 38210;
    player->diamond = 520;
    player->tired = 57;
    auto global = std::make_shared<engine::Sprite>();
    app().stage().addChild(global);
    auto moneyBar = std::make_shared<engine::Sprite>();
    moneyBar->setName("moneyBar");
    moneyBar->setPosition(150, 8);
    global->addChild(moneyBar);
    int i = 0;
    for (int type : {0, 1, 2, 7}) {
        auto counter = com::view::Clickable::create<game::view::component::CommGoodsView>(type);
        counter->setName("goodsView_" + std::to_string(i));
        // The increment belongs in this line, after the name has used i: the counters become
        // goodsView_0 to goodsView_3 at x 0, 188, 376 and 564.
        counter->setX(188.0f * i++);
        moneyBar->addChild(counter);
    }
    auto record = std::make_shared<game::data::IconData>();
    record->IconTrue = "icon_3";
    record->QualityTrue = "ui_daojukuang04";
    record->Num = "x 12";
    record->Name = "Lucky star";
    auto icon = std::make_shared<game::base::BaseIcon>(record);
    icon->setPosition(60, 470);
    sceneLayer->addChild(icon);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kFigure));
    auto atlas = std::make_shared<engine::TextureAtlas>(engine::Texture::solid(64, 96, 0xffd54fff));
    // Region names match the figure's file names without .png. Both pieces fit the 64 x 96
    // texture: the arm starts below the body at 80 and ends at 94.
    atlas->addRegion("p/body", {0, 0, 40, 80});
    atlas->addRegion("p/arm", {0, 80, 60, 14});
    auto clip = std::make_shared<spriter::SpriterClip>(spriter::AnimationSet::convert(doc), atlas);
    clip->setPosition(820, 420);
    clip->play("wave");
    // The juggler passes time on to the clip. The clip is taken out again at the end of the test,
    // so it does not stay in the app's juggler.
    app().juggler().add(clip);
    sceneLayer->addChild(clip);

    auto dialog = game::dialog::MsgDialog::showText("Purchase succeeded");
    ASSERT_TRUE(dialog);
    // 0.75 s takes the clip past its 500 ms key, into the part of the loop where the arm swings
    // back.
    advance(0.75);

    const std::string path = std::string(GAME_BINARY_DIR) + "/widgets_demo_scene.png";
    // An old picture is deleted first; otherwise a failed screenshot could go unnoticed because
    // IMG_Load would find the file of an earlier run.
    std::filesystem::remove(path);
    app().screenshot(path);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << path;
    EXPECT_EQ(shot->w, 960);
    // The scene shows at 75 % under the dialog's half-black background.
    const Uint32 scene = pixelAt(shot, 500, 600);
    // The backdrop's green is 0x7d = 125, so 75 % gives 93 after the cast, and 90 to 96 passes.
    EXPECT_NEAR(static_cast<int>((scene >> 8) & 0xff), static_cast<int>(0x7d * 0.75), 3) << std::hex << scene;
    // The currency bar stands above the dialog layers, unshaded: not the shaded green.
    const auto bar = moneyBar->getBounds(nullptr);
    // The fourth counter starts at 188 * 3 = 564, so a wider bar means that this counter takes up
    // space too.
    EXPECT_GT(bar.width, 188 * 3);
    EXPECT_NE(pixelAt(shot, static_cast<int>(bar.x + 20), static_cast<int>(bar.y + 28)), scene);
    // The clip's body is drawn in its atlas colour, shaded by the background.
    const auto body = clip->getBounds(nullptr);
    ASSERT_GT(body.width, 0);
    const Uint32 figure =
        pixelAt(shot, static_cast<int>(body.x + 3), static_cast<int>(body.y + body.height - 3));
    // The atlas colour has red 0xff, which is about 191 at 75 %, above the limit of 0x90 = 144.
    // The backdrop's red 0x2e stays far below it, so the sample must have hit the figure.
    EXPECT_GT(static_cast<int>((figure >> 16) & 0xff), 0x90) << std::hex << figure;
    SDL_FreeSurface(shot);
    app().juggler().remove(clip.get());
}

}  // namespace
}  // namespace widgets_test

namespace widgets_test {
namespace {

// A frame stretched far past its texture (the mail and ranking dialogs' 900 x 580) draws its middle
// without a seam where the stretched cells meet the corner cells.
TEST_F(Widgets, AStretchedFrameHasNoSeamBetweenItsCells) {
    // Black behind the frame makes a gap between two cells show up as a darker pixel.
    sceneLayer->addChild(std::make_shared<engine::Quad>(960, 640, engine::Color::fromRGB(0x000000)));
    // The frame texture's size: a third of it is not a whole texel.
    auto texture = engine::Texture::solid(200, 200, 0x3050a0ff);
    auto frame =
        std::make_shared<engine::Scale9Image>(texture, game::view::viewBase::LayoutKit::nineGrid(*texture));
    frame->setPosition(25, 55);
    frame->setWidth(900);
    frame->setHeight(580);
    sceneLayer->addChild(frame);
    advance(0.1);
    const std::string path = std::string(GAME_BINARY_DIR) + "/widgets_frame_seams.png";
    std::filesystem::remove(path);
    app().screenshot(path);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << path;
    // The texture has a single colour, so one pixel from the middle can serve as the reference for
    // both lines of samples.
    const Uint32 inside = pixelAt(shot, 480, 300);
    // Across the right and the bottom cell borders, through the plain middle of the frame.
    for (int x = 820; x <= 870; ++x) EXPECT_EQ(pixelAt(shot, x, 300), inside) << "column " << x;
    // The frame ends at x 925 and y 635. Corner cells of a third of 200, about 66.7, put the
    // borders near 858 and 568, inside the ranges 820 to 870 and 500 to 580.
    for (int y = 500; y <= 580; ++y) EXPECT_EQ(pixelAt(shot, 480, y), inside) << "row " << y;
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace widgets_test
