#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ArtFixture.h"
#include "app/RegisteredViews.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/Clickable.h"
#include "client/game/base/SelectIcon.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/dialog/TipPanelDlg.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/view/component/BuyRender.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/ShowServerRender.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/game/view/viewBase/MainMapFigthViewBase.h"
#include "client/sdk/HttpServerList.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/core/Error.h"
#include "engine/display/Button.h"

namespace art_test {
namespace {

using com::dialog::DialogMgr;
using game::view::viewBase::LayoutKit;

// Every registered view (scenes, dialogs, components: app::RegisteredViews) shows real textures only, and
// no plain picture of it is drawn far from its texture's size. A failure names the view and the textures;
// a new screen is checked once it is registered. Each view leaves build*/art_<view>.png for the eye.
TEST_F(Art, EveryRegisteredViewDrawsWithRealTextures) {
    app::RegisteredViews views;
    ASSERT_FALSE(views.names().empty());
    std::string missing, badSizes, files;
    takeNotFound();
    for (const std::string& name : views.names()) {
        SCOPED_TRACE(name);
        DialogMgr::instance()->closeAllDialog();
        advance(0.1);
        LayoutKit::clearStandIns();
        engine::Ptr<engine::DisplayObject> view;
        try {
            view = views.open(name);
        } catch (const engine::Error& e) {
            ADD_FAILURE() << name << ": " << e.what();
            continue;
        }
        if (auto tips = std::dynamic_pointer_cast<game::dialog::TipPanelDlg>(view)) {
            // The panels it builds on demand; the drawn pressed state is the button's down picture.
            tips->createRecharge();
            auto verify = tips->createVerify("Buy five fights?", {}, {});
            EXPECT_TRUE(verify->okButton->downState());
        }
        advance(0.6);
        if (const auto list = standIns(); !list.empty()) missing += "\n  " + name + ": " + list;
        if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(view))
            if (const auto list = resized(*c); !list.empty()) badSizes += "\n  " + name + ": " + list;
        if (const auto lines = takeNotFound(); !lines.empty()) files += "\n  " + name + ":" + lines;
        screenshot(name);
        if (views.kind(name) == "component" && view->parent() == DialogMgr::instance()->layer().get())
            view->removeFromParent(true);
    }
    EXPECT_EQ(missing, "") << "textures missing from the demo art, by view";
    EXPECT_EQ(badSizes, "") << "pictures drawn far from their texture's size, by view";
    EXPECT_EQ(files, "") << "files the views asked for and the demo assets lack, by view";
}

// A battle loads each armed hero's weapon picture ("weapon/" and the avatar of the worn weapon) with its
// role; every weapon of the demo equipment table has one, and the unit's weapon piece can show it.
TEST_F(Art, ArmedHeroesFindTheirWeaponPictures) {
    auto battle = game::manager::BattleAssets::instance();
    std::vector<std::string> avatars;
    takeNotFound();
    for (const auto& [type, goods] : game::data::Goods::goods) {
        if (!goods || goods->seat != 1 || goods->avatar.empty()) continue;
        game::data::HeroData hero;
        hero.seat1 = type;
        spriter::AnimationCreator::instance()->loadHeroRes(hero, *battle);
        avatars.push_back(goods->avatar);
    }
    ASSERT_GE(avatars.size(), 4u) << "the demo equipment table has weapons";
    bool done = false;
    battle->loadQueue([&](double ratio) { done = ratio >= 1.0; });
    for (int i = 0; i < 24 * 20 && !done; ++i) advance(1.0 / 24);
    ASSERT_TRUE(done);
    EXPECT_EQ(takeNotFound(), "") << "weapon pictures missing from the demo assets";
    for (const auto& avatar : avatars) EXPECT_TRUE(battle->getTexture(avatar)) << avatar;
}

// What the views hold but do not show at once: a server row, the failed-field mark and the counter
// pictures by kind; the login background covers the stage.
TEST_F(Art, RowsMarksAndCountersHaveRealTextures) {
    using namespace game::view::login;
    auto layer = DialogMgr::instance()->layer();
    ASSERT_TRUE(layer);
    auto holder = std::make_shared<engine::Sprite>();
    layer->addChild(holder);
    LayoutKit::texture(UserRegisterDlg::FAILED_MARK);
    // A server row, a fast-buy tile and the selection mark of icons.
    holder->addChild(std::make_shared<ShowServerRender>());
    holder->addChild(std::make_shared<game::view::component::BuyRender>());
    holder->addChild(std::make_shared<game::base::SelectIcon>());
    for (int type : {0, 1, 2, 7}) {
        SCOPED_TRACE(type);
        holder->addChild(com::view::Clickable::create<game::view::component::CommGoodsView>(type));
        EXPECT_TRUE(game::common::Res::instance()->getCommTexture(type))
            << game::common::Res::getCommTextures(type);
    }
    advance(0.1);
    EXPECT_EQ(standIns(), "") << "textures missing from the demo art";
    EXPECT_EQ(resized(*holder), "");
    holder->removeFromParent(true);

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
    sdk::HttpServerList::list_server = sdk::HttpServerList::parseServerList(
        "Aldermoor|1|127.0.0.1|9001|1|\nBrightwater|2|127.0.0.1|9002|2|\nCinderfall|3|127.0.0.1|9003|3|");
    app::RegisteredViews().open("LoginScene");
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

// The stage panel is laid over the chapter map: its ground hides the map's pieces under it (the title bar
// among them) inside its rim.
TEST_F(Art, TheStagePanelHidesTheMapUnderIt) {
    auto panel = std::make_shared<game::view::viewBase::MainMapFigthViewBase>();
    ASSERT_TRUE(panel->bgImage3->texture());
    const engine::PixelBuffer px = panel->bgImage3->texture()->regionPixels();
    ASSERT_GT(px.width, 40);
    int seeThrough = 0;
    // Inside the rounded rim: the middle of every row and column.
    for (int y = px.height / 4; y < px.height * 3 / 4; ++y)
        for (int x = 4; x < px.width - 4; ++x)
            if (px.rgba[(static_cast<std::size_t>(y) * px.width + x) * 4 + 3] < 255) ++seeThrough;
    for (int x = px.width / 4; x < px.width * 3 / 4; ++x)
        for (int y = 4; y < px.height - 4; ++y)
            if (px.rgba[(static_cast<std::size_t>(y) * px.width + x) * 4 + 3] < 255) ++seeThrough;
    EXPECT_EQ(seeThrough, 0) << "texels of " << panel->bgImage3->texture()->name()
                             << " the map shows through";
    EXPECT_FLOAT_EQ(panel->bgImage3->alpha(), 1.0f);
}

// The new marker over the town's round buttons, at the offsets of its anchors (x from the right edge less
// the marker's width, y from the top): what it draws covers at most a third of the button, clear of its
// caption, and reaches past the button by no more than 10 units.
TEST_F(Art, NewMarkersSitOnTheCornerOfTheirButtons) {
    auto mark = game::manager::AssetMgr::instance()->getTexture("ui_renwu_new1");
    ASSERT_TRUE(mark);
    ASSERT_FALSE(mark->rotated());
    const auto px = mark->regionPixels();
    const float k = static_cast<float>(px.width) / mark->width();
    int x0 = px.width, y0 = px.height, x1 = 0, y1 = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if (px.rgba[(static_cast<std::size_t>(y) * px.width + x) * 4 + 3] > 40) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
            }
    ASSERT_LT(x0, x1);
    struct Case {
        const char* button;
        float dx, dy;
    };
    for (const Case& c : {Case{"icon_liaotian_tubiao", -10, -10}, Case{"icon_youxiang_tubiao", -50, -5},
                          Case{"icon_tujian_tubiao", -35, -5}, Case{"icon_xingyunxing_tubiao", -35, -5}}) {
        auto b = game::manager::AssetMgr::instance()->getTexture(c.button);
        ASSERT_TRUE(b) << c.button;
        const float left = b->width() - mark->width() + c.dx + x0 / k, right = left + (x1 - x0) / k;
        const float top = c.dy + y0 / k, bottom = top + (y1 - y0) / k;
        EXPECT_LE((right - left) * (bottom - top), b->width() * b->height() / 3) << c.button;
        EXPECT_GE(left, -10) << c.button;
        EXPECT_GE(top, -10) << c.button;
        EXPECT_LE(right, b->width() + 10) << c.button;
    }
}

// The two effects of a strengthen reply, success and failure, are in the folder the game loading queues.
TEST_F(Art, TheStrengthenReplysSoundsLoadWithTheGameAssets) {
    auto assets = game::manager::AssetMgr::instance();
    assets->enqueue((std::filesystem::path(GAME_BINARY_DIR) / "assets/fightaudio").string() + "/");
    assets->loadQueue([](double) {});
    for (int i = 0; i < 24 * 10 && assets->isLoading(); ++i) advance(1.0 / 24);
    ASSERT_FALSE(assets->isLoading());
    for (const char* id : {"qianghuachenggong", "qianghuashibai"}) {
        auto sound = assets->getSound(id);
        ASSERT_TRUE(sound) << id;
        EXPECT_GT(sound->length(), 0) << id;
    }
}

}  // namespace
}  // namespace art_test
