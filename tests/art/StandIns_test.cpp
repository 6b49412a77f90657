#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>

#include "ArtFixture.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/view/Clickable.h"
#include "client/game/base/SelectIcon.h"
#include "client/game/common/Res.h"
#include "client/game/dialog/TipPanelDlg.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/view/component/BuyRender.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/ShowServerListDlg.h"
#include "client/game/view/login/ShowServerRender.h"
#include "client/game/view/login/UserLoginDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "engine/display/Button.h"

namespace art_test {
namespace {

using com::dialog::DialogMgr;

// Every dialog a screen can open by name shows real textures only. Dialogs that build panels on demand
// get those panels too.
TEST_F(Art, EveryRegisteredDialogDrawsWithRealTextures) {
    const auto classes = DialogMgr::registeredClasses();
    ASSERT_FALSE(classes.empty());
    for (const auto& c : classes) {
        SCOPED_TRACE(c.name);
        auto dialog = DialogMgr::instance()->open(c);
        ASSERT_TRUE(dialog) << c.name;
        if (auto tips = std::dynamic_pointer_cast<game::dialog::TipPanelDlg>(dialog)) {
            tips->createRecharge();
            auto verify = tips->createVerify("Buy five fights?", {}, {});
            // The drawn pressed state is the button's down picture.
            EXPECT_TRUE(verify->okButton->downState());
        }
        advance(0.6);
        EXPECT_EQ(resized(*dialog), "");
        // A picture of each for the eye: build/art_<class>.png.
        app().screenshot(std::string(GAME_BINARY_DIR) + "/art_" + c.name.substr(c.name.rfind(':') + 1) +
                         ".png");
        DialogMgr::instance()->closeAllDialog();
        advance(0.1);
    }
    EXPECT_EQ(standIns(), "") << "textures missing from the demo art";
}

// The start-up road's dialogs, a server row, the login background and the currency bar.
TEST_F(Art, StartupLayoutsAndCurrencyBarDrawWithRealTextures) {
    using namespace game::view::login;
    auto mgr = DialogMgr::instance();
    const DialogMgr::DialogClass road[] = {
        DialogMgr::DialogClass::of<SelectServerDlg>(), DialogMgr::DialogClass::of<ShowServerListDlg>(),
        DialogMgr::DialogClass::of<UserLoginDlg>(), DialogMgr::DialogClass::of<UserRegisterDlg>()};
    for (const auto& c : road) {
        auto dialog = mgr->open(c);
        ASSERT_TRUE(dialog) << c.name;
        advance(0.6);
        EXPECT_EQ(resized(*dialog), "") << c.name;
        app().screenshot(std::string(GAME_BINARY_DIR) + "/art_" + c.name.substr(c.name.rfind(':') + 1) +
                         ".png");
        mgr->closeAllDialog();
    }
    game::view::viewBase::LayoutKit::texture(UserRegisterDlg::FAILED_MARK);
    // A server row, a fast-buy tile and the selection mark of icons.
    sceneLayer->addChild(std::make_shared<ShowServerRender>());
    sceneLayer->addChild(std::make_shared<game::view::component::BuyRender>());
    sceneLayer->addChild(std::make_shared<game::base::SelectIcon>());
    for (int type : {0, 1, 2, 7}) {
        SCOPED_TRACE(type);
        sceneLayer->addChild(com::view::Clickable::create<game::view::component::CommGoodsView>(type));
        EXPECT_TRUE(game::common::Res::instance()->getCommTexture(type))
            << game::common::Res::getCommTextures(type);
    }
    advance(0.1);
    EXPECT_EQ(standIns(), "") << "textures missing from the demo art";
    EXPECT_EQ(resized(*sceneLayer), "");

    // The login background covers the stage.
    auto bg = game::manager::AssetMgr::instance()->getTexture("bg");
    ASSERT_TRUE(bg);
    EXPECT_GE(bg->width(), 960);
    EXPECT_GE(bg->height(), 640);
}

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(SDL_Surface* s, float x, float y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p =
        static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(y) * rgba->pitch + static_cast<int>(x) * 4;
    const Rgb c{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return c;
}

// The login scene's screenshot shows the log-in button green and the register button blue where the layout
// puts them, each lit at the top and shaded at the bottom (a flat stand-in is not).
TEST_F(Art, LoginSceneShowsItsButtonsInTheirColours) {
    auto scene = com::scene::SceneMgr::instance()->changeScene<game::scene::LoginScene>();
    ASSERT_TRUE(scene);
    advance(1.0);
    auto select = DialogMgr::instance()->getDlg<game::view::login::SelectServerDlg>();
    ASSERT_TRUE(select);
    select->selectServer(sdk::HttpServerList::list_server.at(1));
    advance(0.2);
    const std::string path = std::string(GAME_BINARY_DIR) + "/art_login_scene.png";
    std::filesystem::remove(path);
    app().screenshot(path);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << path;
    const auto login = select->login_Scale9Button->getBounds(nullptr);
    const auto reg = select->registered_Scale9Button->getBounds(nullptr);
    ASSERT_GT(login.width, 100);
    // Left of the caption, in the upper and the lower part of the face.
    const Rgb loginTop = pixelAt(shot, login.x + 16, login.y + login.height * 0.25f);
    const Rgb loginLow = pixelAt(shot, login.x + 16, login.y + login.height * 0.7f);
    const Rgb regTop = pixelAt(shot, reg.x + 16, reg.y + reg.height * 0.25f);
    const Rgb regLow = pixelAt(shot, reg.x + 16, reg.y + reg.height * 0.7f);
    SDL_FreeSurface(shot);
    for (const Rgb& c : {loginTop, loginLow}) {
        EXPECT_GT(c.g, c.r + 30) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.g, c.b + 30) << c.r << "," << c.g << "," << c.b;
    }
    for (const Rgb& c : {regTop, regLow}) {
        EXPECT_GT(c.b, c.r + 50) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.b, c.g + 20) << c.r << "," << c.g << "," << c.b;
    }
    EXPECT_GT(loginTop.g, loginLow.g + 12);
    EXPECT_GT(regTop.b, regLow.b + 12);
    EXPECT_EQ(standIns(), "");
}

}  // namespace
}  // namespace art_test
