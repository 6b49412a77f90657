/*
 * Runs the client against the embedded server and checks how a battle is loaded, shown and left. A
 * test registers its own account and reaches the town; most then ask BattleLoader for a stage and
 * run frames until the battle scene is current or the loader has its answer. Server and client
 * share the process, so a test can change the player's record on the server and the client's copy
 * separately and make them disagree. Each test is skipped before it starts anything if the demo
 * bundle is not there.
 */
#include <gtest/gtest.h>

#include "client/Game.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/TollgateData.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/s/SColiseumPrizeSend.h"
#include "client/game/scene/BattleLoader.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/view/battle/VSEntify.h"
#include "client/game/view/city/CityFace.h"
#include "client/spriter/SpriterClip.h"
#include "client/support/EditionRun.h"
#include "devserver/DevServer.h"
#include "devserver/Player.h"
#include "engine/render/Texture.h"

namespace {

using game::managers::GameMgr;
using game::scene::BattleLoader;
using game::scene::BattleScene;

// The edition in the town against its embedded stand-in server.
class BattleRun : public clienttest::EditionRun {
protected:
    // The client has to be started before an account can be registered; the result tells whether
    // the town was reached.
    bool toTown(const std::string& account) {
        start();
        return registerToTown(account, "secret1");
    }
    // Points into the server's own record, so a change made through it counts for the server's
    // next answer, while the client's copy stays as it was.
    devserver::Player* player(const std::string& account) { return server->world().find(account); }
};

TEST_F(BattleRun, StaleStaminaIsAskedForOnceThenTheStageLoadsAndATimedOutRequestClearsTheField) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("stamina@mail.com"));
    auto* p = player("stamina@mail.com");
    ASSERT_TRUE(p);
    // The server has stamina for the stage; the client's copy says none.
    p->tired = 30;
    GameMgr::instance()->tired = 0;
    auto loader = BattleLoader::load(1, 0);
    // With 0 stamina in its own copy the client does not refuse at once: it asks the server, and
    // the stage loads after the answer.
    EXPECT_TRUE(loader->waitingForAnswer());
    ASSERT_TRUE(runUntil([&] { return BattleScene::current() != nullptr; }));
    EXPECT_FALSE(loader->waitingForAnswer());
    // The server had 30, so 26 leaves room for a fight's cost of up to 4.
    EXPECT_GE(GameMgr::instance()->tired, 26);  // the server's value, less a fight at most
    // The request for the battle had no reply in time: the field is cleared.
    EXPECT_FALSE(game::manager::BattleHeroMgr::instance()->hash.values().empty());
    // The event is raised by hand, so the test need not sit through a real timeout.
    com::view::ViewDispatcher::dispatch("9");
    EXPECT_TRUE(game::manager::BattleHeroMgr::instance()->hash.values().empty());
}

TEST_F(BattleRun, LeavingTheBattleReleasesItsAssets) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("leave@mail.com"));
    BattleLoader::load(1, 0);
    ASSERT_TRUE(runUntil([&] { return BattleScene::current() != nullptr; }));
    // The demo has no battle art or music of its own: a portrait stands for what the loader brought.
    auto assets = game::manager::BattleAssets::instance();
    assets->addTexture("portrait", engine::Texture::solid(10, 10, 0xffffffff));
    // Nothing but the change of scene happens between adding the picture and looking for it. The
    // asset store is a singleton that outlives the scene, so a picture not released here would
    // stay for the next battle.
    com::scene::SceneMgr::instance()->changeScene<game::view::city::CityFace>();
    EXPECT_FALSE(assets->getTexture("portrait"));
}

TEST_F(BattleRun, TheArenaPrizePushIsKeptUntilTheSceneGetsNewData) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("prize@mail.com"));
    BattleLoader::load(1, 0);
    ASSERT_TRUE(runUntil([&] { return BattleScene::current() != nullptr; }));
    auto prize = std::make_shared<game::net::data::s::SColiseumPrizeSend>();
    com::view::ViewDispatcher::dispatch("33042", std::static_pointer_cast<com::net::DataBase>(prize));
    // Compares pointers: the very object that was pushed is kept.
    EXPECT_EQ(GameMgr::instance()->reward_Battle, prize);
    // Even empty data counts as new data and clears the kept prize.
    BattleScene::current()->setData(BattleScene::Data{});
    EXPECT_FALSE(GameMgr::instance()->reward_Battle);
}

TEST_F(BattleRun, TheVersusIntroRunsOnceAtTheScreenCentreAndGoes) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("versus@mail.com"));
    auto layer = std::make_shared<engine::Sprite>();
    layer->setX(-100);  // a scrolled field
    app->stage().addChild(layer);
    auto intro = game::view::battle::VSEntify::create(layer, false);
    ASSERT_EQ(intro->clip()->parent(), layer.get());
    // The clip's position is relative to its layer, which stands at -100. Half the screen width
    // plus 100 within the layer is the centre of the screen.
    EXPECT_FLOAT_EQ(intro->clip()->x(), static_cast<float>(game::common::Constants::virtualWidth) / 2 + 100);
    int done = 0;
    intro->onComplete.add([&](game::view::battle::VSEntify& v) {
        EXPECT_EQ(&v, intro.get());
        ++done;
    });
    ASSERT_TRUE(runUntil([&] { return done > 0; }));
    // Further frames after the end would reveal a second call of onComplete.
    for (int i = 0; i < 24; ++i) frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(intro->clip()->parent(), nullptr);
}

TEST_F(BattleRun, TheBackgroundIsOnePictureOfTheMapRemadeForTheNextMap) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("background@mail.com"));
    BattleLoader::load(1, 0);
    ASSERT_TRUE(runUntil([&] { return BattleScene::current() != nullptr; }));
    // The demo has no battle art here: two maps of one colour each, narrower than the field.
    auto assets = game::manager::BattleAssets::instance();
    // Colours are written as red, green, blue, alpha, so 0x2040c0ff is read back as the bytes 20,
    // 40, c0, ff.
    assets->addTexture("scene_1", engine::Texture::solid(480, 640, 0x2040c0ff));
    assets->addTexture("map_1_013", engine::Texture::solid(480, 640, 0xc04020ff));
    auto scene = BattleScene::current();
    const auto& layer = scene->backgroundLayer();
    // The first four bytes are one pixel, enough to tell the two maps apart as each has a single
    // colour.
    auto firstPixel = [&] {
        const auto& px = layer->flattenedTexture()->pixels().rgba;
        return std::vector<std::uint8_t>(px.begin(), px.begin() + 4);
    };
    BattleScene::Data stage;
    // The cast has to name exactly the type stored in the scene's data; any other type throws.
    stage.tollgate = std::any_cast<std::shared_ptr<game::data::TollgateData>>(scene->data());
    scene->setData(stage);
    frame();
    ASSERT_EQ(layer->numChildren(), 1);
    ASSERT_TRUE(layer->isFlattened());
    ASSERT_TRUE(layer->flattenedTexture());
    // The map is 480 wide, yet the flattened picture must span the whole virtual width.
    EXPECT_FLOAT_EQ(layer->flattenedTexture()->width(),
                    static_cast<float>(game::common::Constants::virtualWidth));
    EXPECT_EQ(firstPixel(), (std::vector<std::uint8_t>{0x20, 0x40, 0xc0, 0xff}));
    // The arena's map on a restart in place: the picture is drawn again from it.
    BattleScene::Data arena;
    // No stage row is set this time; with pos 3 the scene takes map_1_013 instead of scene_1.
    arena.pos = 3;
    scene->setData(arena);
    frame();
    // Still one child: the new picture replaces the old one and is not laid over it.
    ASSERT_EQ(layer->numChildren(), 1);
    ASSERT_TRUE(layer->flattenedTexture());
    EXPECT_EQ(firstPixel(), (std::vector<std::uint8_t>{0xc0, 0x40, 0x20, 0xff}));
}

TEST_F(BattleRun, TooLittleStaminaOnTheServerTooLoadsNothing) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("tired@mail.com"));
    auto* p = player("tired@mail.com");
    ASSERT_TRUE(p);
    // Both sides say 0, so the server's answer brings nothing that would let the stage load.
    p->tired = 0;
    GameMgr::instance()->tired = 0;
    auto loader = BattleLoader::load(1, 0);
    // Waits for the answer and not for a scene, since none should come. The frames after it give a
    // load started by mistake the time to show.
    ASSERT_TRUE(runUntil([&] { return !loader->waitingForAnswer(); }));
    for (int i = 0; i < 24; ++i) frame();
    EXPECT_EQ(BattleScene::current(), nullptr);
    EXPECT_NE(scene<game::view::city::CityFace>(), nullptr);
    EXPECT_EQ(GameMgr::instance()->tired, 0);
}

TEST_F(BattleRun, AStageWithoutARowSaysSoAndLoadsNothing) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("nostage@mail.com"));
    // Stage 999 has no row. One frame is enough for the message, as no answer from the server is
    // waited for.
    BattleLoader::load(999, 0);
    frame();
    EXPECT_TRUE(com::dialog::DialogMgr::instance()->isShow<game::dialog::MsgDialog>());
    EXPECT_EQ(BattleScene::current(), nullptr);
}

}  // namespace
