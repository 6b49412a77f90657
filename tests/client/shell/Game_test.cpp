/*
 * Starts the game headless through its edition entry and checks the root's work: layers and
 * scales, the way to the first scene, server pushes and keys. start() builds the application, sets
 * its folders and only then calls addedToStage(), so everything else in a test follows it. Pushes
 * need no network: a test fills a message object, wraps it in a Notification named by its number,
 * hands that to the Facade and looks at the models, events or tips that changed. Frames pass only
 * when a test steps the app, at 1/24 of a second each.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "client/Game.h"
#include "client/GameStartGoogle_En.h"
#include "client/Main.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mvc/Facade.h"
#include "client/com/mvc/Notification.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/common/ZRSession.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SDelGoods.h"
#include "client/game/net/data/s/SGet_game_diamond.h"
#include "client/game/net/data/s/SGet_game_honor.h"
#include "client/game/net/data/s/SMsgCode.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/StartupScene.h"
#include "client/game/view/gameover/WinView.h"
#include "client/support/ShownTip.h"
#include "engine/app/Application.h"
#include "engine/app/KeyMap.h"

using game::common::Config;
using game::common::Constants;
using game::common::ZRSession;
using namespace shelltest;
namespace s = game::net::data::s;

class GameStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetShell();
        // The framework's road to a first scene, with the shell's own simple scene in place of the loading
        // road.
        Game::firstScene = com::scene::SceneMgr::SceneClass::of<game::scene::StartupScene>();
        // The comma expression in the last argument creates the folder and then yields the
        // overwrite option. Arguments are evaluated before the call, so the folder exists by the
        // time copy_file runs.
        for (const char* f : {"config.xml", "languagepack.xml"})
            fs::copy_file(
                fs::path(GAME_SOURCE_DIR) / "content/demo/other" / f, dir / "assets/other" / f,
                (fs::create_directories(dir / "assets/other"), fs::copy_options::overwrite_existing));
    }
    // The entry was built on *app and must be destroyed before it.
    void TearDown() override {
        entry.reset();
        app.reset();
        com::langue::Langue::reset();
        resetShell();
        // firstScene is static; left alone, it would carry the simple scene into other fixtures of
        // the same process.
        Game::firstScene = com::scene::SceneMgr::SceneClass::of<game::scene::LoginLoadingScene>();
    }
    // The profile defaults to Android, so a test of the desktop branch has to name it. Both
    // folders are set before the entry exists, since startup reads its configuration from them.
    void start(int w, int h, const std::string& profile = "android") {
        engine::Application::Options o;
        o.headless = true;
        o.width = w;
        o.height = h;
        o.profile = profile;
        app = std::make_unique<engine::Application>(o);
        app->device().setAssetFolder((dir / "assets").string());
        app->device().setStorageFolder((dir / "storage").string());
        entry = std::make_unique<GameStartGoogle_En>(*app);
        entry->addedToStage();
    }
    // Allows 240 steps, ten seconds of game time, and returns null if the scene has not finished
    // loading by then. The cast gives null while there is no scene or one of another class, so the
    // loop simply goes on.
    std::shared_ptr<game::scene::StartupScene> runToFirstScene() {
        for (int i = 0; i < 240; ++i) {
            app->step(1.0 / 24);
            auto scene = std::dynamic_pointer_cast<game::scene::StartupScene>(
                com::scene::SceneMgr::instance()->getCurScene());
            if (scene && scene->loaded()) return scene;
        }
        return nullptr;
    }
    // A child with a higher index is drawn later and so lies above the others, which lets the test
    // compare stacking by number.
    int indexOnStage(const engine::DisplayObject* o) { return app->stage().getChildIndex(o); }

    TempDir dir;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<GameStartGoogle_En> entry;
};

TEST_F(GameStartTest, StartsTheEditionThroughTheLayersToTheFirstScene) {
    start(1024, 768);
    EXPECT_EQ(Config::device, "a_gen");
    EXPECT_EQ(Config::Device_Lan, "en");
    EXPECT_EQ(Config::data_version, "data_google_en_2_0_9");
    EXPECT_EQ(Constants::frameRate, 24);
    EXPECT_DOUBLE_EQ(app->frameRate(), 24);
    EXPECT_TRUE(Constants::ANDROID);
    EXPECT_FALSE(Constants::WINDOWS);
    EXPECT_DOUBLE_EQ(Constants::scale, 1.2);
    // 1024 / 1.2 is 853.3, and the virtual width keeps the whole part.
    EXPECT_EQ(Constants::virtualWidth, 853);

    // Five layers, bottom to top, with the logo above them until the first scene takes it.
    const engine::DisplayObject* layers[] = {ZRSession::layerSence().get(), ZRSession::layerChat().get(),
                                             ZRSession::layerPanel().get(), ZRSession::layerGlobal().get(),
                                             ZRSession::layerGuideGlobal().get()};
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(layers[i]->parent(), &app->stage()) << i;
        if (i) {
            EXPECT_LT(indexOnStage(layers[i - 1]), indexOnStage(layers[i])) << i;
        }
    }
    EXPECT_GT(indexOnStage(game::common::Assets::Logo_IMAGE.get()), indexOnStage(layers[4]));
    // The scene and panel layers stay at 1 while the other three carry the 1.2. The scene inside
    // the first layer brings its own scale, checked further down, so scaling that layer too would
    // enlarge it twice.
    EXPECT_FLOAT_EQ(ZRSession::layerSence()->scaleX(), 1);
    EXPECT_FLOAT_EQ(ZRSession::layerPanel()->scaleX(), 1);
    for (auto* l : {layers[1], layers[3], layers[4]}) EXPECT_FLOAT_EQ(l->scaleY(), 1.2f) << l->name();
    EXPECT_TRUE(com::mvc::Facade::hasObserver("11006", entry->main()->game().get()));

    auto scene = runToFirstScene();
    // Has to be an ASSERT: the lines below dereference the scene, which is null after a timeout.
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->parent(), ZRSession::layerSence().get());
    EXPECT_FLOAT_EQ(scene->scaleX(), 1.2f);
    // The logo was a child of the stage above; having the scene as parent means it was moved, not
    // merely covered.
    EXPECT_EQ(game::common::Assets::Logo_IMAGE->parent(), scene.get());
    EXPECT_TRUE(Config::checkUpdate);
    EXPECT_TRUE(Config::device_bar);
    EXPECT_FALSE(Config::isWarPass);
    ASSERT_TRUE(com::langue::Langue::isInited());
    const auto lines = scene->lines();
    // Matches a part of a line, so the scene may put other text around the expected words.
    auto shows = [&](const std::string& text) {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(shows("Google Play edition, English"));
    EXPECT_TRUE(shows("checkUpdate true"));
    EXPECT_TRUE(shows("exit_msg:  Do you want to leave the game?"));
    EXPECT_TRUE(shows("connect_tips:  Connecting ... Please wait"));
}

TEST_F(GameStartTest, PushesKeepTheModelCurrentBeforeTheBus) {
    start(960, 640);
    auto gm = game::managers::GameMgr::instance();
    // Starts from a different amount, so the 500 read below can only come from the push.
    gm->diamond = 300;
    int moneyEvents = 0;
    auto bus = com::view::ViewDispatcher::instance();
    auto c = bus->addEventListener("10", [&](engine::Event&) { ++moneyEvents; });
    auto diamond = std::make_shared<s::SGet_game_diamond>();
    diamond->diamond = 500;
    com::mvc::Notification n("11006", diamond);
    com::mvc::Facade::instance()->notifyObserver(n);
    EXPECT_EQ(gm->diamond, 500);
    EXPECT_EQ(moneyEvents, 1);
    // The dispatcher is shared and outlives the test, while the listener refers to a local
    // counter; it has to be disconnected before that counter goes.
    c.disconnect();

    using game::data::WidgetData;
    auto roster = game::managers::HeroDataMgr::instance();
    // The seats are chosen for the edges of the rule: seat1 and seat5 wear the same item, one
    // inside and one beyond the first four, and seat2 holds the limit id 100000 itself.
    auto hero = std::make_shared<game::data::HeroData>();
    hero->id = 7;
    hero->seat1 = 100001;
    hero->seat2 = 100000;
    hero->seat5 = 100001;
    hero->hp = 900;
    roster->hash.put(7, hero);
    for (int id : {100000, 100001, 55}) {
        auto w = std::make_shared<WidgetData>();
        w->id = id;
        w->pile = 3;
        WidgetData::hash.put(id, w);
    }
    auto del = std::make_shared<s::SDelGoods>();
    // Each pair is an id and its new pile. Pile 0 takes the item out of the bag, 2 lowers the pile
    // of 3, and 999 is in no bag, so the handler must cope with an unknown id. Only the first
    // element names std::pair; the braced ones take its type.
    for (auto [id, pile] : {std::pair{100001, 0}, {100000, 0}, {55, 2}, {999, 0}}) {
        auto vo = std::make_shared<game::net::data::vo::DelGoodsVO>();
        vo->id = id;
        vo->pile = static_cast<std::uint8_t>(pile);
        del->props.push_back(vo);
    }
    com::mvc::Notification dn("13030", del);
    com::mvc::Facade::instance()->notifyObserver(dn);
    // An equipment id (above 100000) leaves the first four seats only; a lower id leaves every seat,
    // and no stat changes with either.
    EXPECT_EQ(hero->seat1, 0);
    // 100000 is not above 100000, so the seat keeps the id although the item itself leaves the
    // bag.
    EXPECT_EQ(hero->seat2, 100000);
    EXPECT_EQ(hero->seat5, 100001);
    EXPECT_EQ(hero->hp, 900);
    EXPECT_FALSE(WidgetData::hash.containsKey(100001));
    EXPECT_FALSE(WidgetData::hash.containsKey(100000));
    EXPECT_EQ(WidgetData::hash.getValue(55)->pile, 2);

    // A full list (type 1) belongs to the controller, not to the root.
    auto all = std::make_shared<s::SAllgoods>();
    all->type = 1;
    auto g = std::make_shared<game::net::data::vo::GoodsVO>();
    g->id = 55;
    // Pile 0 would remove the item if the root handled this message, so finding 55 afterwards
    // shows that type 1 was passed over.
    g->pile = 0;
    all->props.push_back(g);
    com::mvc::Notification an("13001", all);
    com::mvc::Facade::instance()->notifyObserver(an);
    EXPECT_TRUE(WidgetData::hash.containsKey(55));
    // A type-3 change with pile 0 takes the item out of the bag only, also when a hero wears it.
    hero->seat3 = 55;
    // The notification refers to this same object, so changing the type is enough to send it again
    // as another kind of change.
    all->type = 3;
    com::mvc::Facade::instance()->notifyObserver(an);
    EXPECT_FALSE(WidgetData::hash.containsKey(55));
    EXPECT_EQ(hero->seat3, 55);
    EXPECT_EQ(hero->hp, 900);
    // The roster is shared between tests. This test's items have all left the bag by now, and only
    // the hero remains to be taken out.
    roster->hash.remove(7);
}

TEST_F(GameStartTest, HonourRunsItsCallbackAfterTheMoneyEventAndACodeOfType2Waits) {
    start(960, 640);
    // Listener and callback append to one list, so the comparison at the end checks their sequence
    // and not just that both ran.
    std::vector<std::string> order;
    auto bus = com::view::ViewDispatcher::instance();
    auto c = bus->addEventListener("10", [&](engine::Event&) { order.push_back("money"); });
    // Arguments arrive as std::any, and any_cast<int> throws on another type, so passing the
    // honour as an int is part of the contract.
    auto callback = game::manager::ZRFunctionManager::Callback::of([&](const std::vector<std::any>& args) {
        order.push_back("honour " + std::to_string(std::any_cast<int>(args.at(0))));
    });
    game::manager::ZRFunctionManager::registerFunction("pvp_refrhes_honor", callback);
    auto honour = std::make_shared<s::SGet_game_honor>();
    honour->honor = 42;
    com::mvc::Notification n("11004", honour);
    com::mvc::Facade::instance()->notifyObserver(n);
    // The callback refers to the local list and is found by name in a static registry, so it is
    // removed before the test ends.
    game::manager::ZRFunctionManager::removeFunction("pvp_refrhes_honor");
    c.disconnect();
    EXPECT_EQ(game::managers::GameMgr::instance()->honor, 42);
    EXPECT_EQ(order, (std::vector<std::string>{"money", "honour 42"}));

    using game::view::gameover::WinView;
    // The code is static; clearing it first makes sure that 1003 comes from this message.
    WinView::code = 0;
    auto code = std::make_shared<s::SMsgCode>();
    code->type = 2;
    code->code = 1003;
    com::mvc::Notification cn("10001", code);
    com::mvc::Facade::instance()->notifyObserver(cn);
    EXPECT_EQ(WinView::code, 1003);
    // A code of type 2 is only kept for the win view, so no tip may appear when it arrives.
    EXPECT_EQ(clienttest::shownTip(), "");
    // Logout (and a new login) forgets it.
    game::managers::GameMgr::instance()->initAllData();
    EXPECT_EQ(WinView::code, 0);
}

TEST_F(GameStartTest, ASystemCodeOfType1ShowsItsTextAsAFloatingTip) {
    start(960, 640);
    // connect_out has a text as well, so a missing tip for the timed-out request cannot be put
    // down to a missing entry.
    com::langue::Langue::initFromText(
        R"(<langue><item id="serverFull" value="The server is full"/><item id="connect_out" value="Timed out"/></langue>)");
    struct Case {
        int code;
        const char* tip;  // "": none
    };
    // A timed-out request and stale data need the dialog's OK; an unknown code shows nothing.
    for (const Case& c : {Case{1003, "The server is full"}, Case{1005, ""}, Case{1009, ""}}) {
        // Takes away the tip of the previous case, which would otherwise be read again where none
        // is expected.
        clienttest::dropTip();
        auto m = std::make_shared<s::SMsgCode>();
        m->type = 1;
        m->code = c.code;
        com::mvc::Notification n("10001", m);
        com::mvc::Facade::instance()->notifyObserver(n);
        EXPECT_EQ(clienttest::shownTip(), c.tip) << c.code;
    }
    // Type 1 codes leave the win view's code alone, unlike the type 2 message in the test before.
    EXPECT_EQ(game::view::gameover::WinView::code, 0);
}

TEST_F(GameStartTest, KeysFollowTheDeviceProfile) {
    start(960, 640);
    Main* main = entry->main();
    // The key flips the flag instead of setting it, so a known start is needed: false, then true,
    // unchanged without Shift, then false again.
    Config::isWarPass = false;
    main->onKey({true, 'P', true, true, false});
    EXPECT_TRUE(Config::isWarPass);
    main->onKey({true, 'P', true, false, false});  // without Shift nothing
    EXPECT_TRUE(Config::isWarPass);
    main->onKey({true, 'P', true, true, false});
    EXPECT_FALSE(Config::isWarPass);
    // The console key on a phone profile does nothing.
    main->onKey({true, 'G', true, true, false});
    // Escape is back: the exit question opens inside the app, and the main loop goes on meanwhile; its
    // first button quits on Android, the second only closes it.
    auto tapCentre = [&](const engine::Ptr<engine::DisplayObject>& target) {
        const auto b = target->getBounds(&app->stage());
        app->stage().processTouch(engine::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
        app->stage().processTouch(engine::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
    };
    auto mgr = com::dialog::DialogMgr::instance();
    // Cancel comes first because it must leave the app running for the second pass; after Exit the
    // quit request would already be set when the next pass checks for it.
    for (const bool exit : {false, true}) {
        main->onKey({true, engine::KeyMap::ESCAPE, false, false, false});
        // One second of frames lets the question open and settle before it is read and tapped.
        for (int i = 0; i < 24; ++i) app->step(1.0 / 24);
        EXPECT_FALSE(app->quitRequested());
        auto question = mgr->getDlg<game::dialog::ResignDlg>();
        // The dialog object alone proves little, as it may exist without being shown; it must also
        // be on the stage.
        ASSERT_TRUE(question && question->stage());
        EXPECT_EQ(question->txt_info->text(), "Are you sure exit the game?");
        EXPECT_EQ(question->ok_Scale9Button->text(), "Exit");
        EXPECT_EQ(question->close_Scale9Button->text(), "Cancel");
        tapCentre(exit ? question->ok_Scale9Button : question->close_Scale9Button);
        app->step(1.0 / 24);
        EXPECT_EQ(app->quitRequested(), exit);
    }
}

TEST_F(GameStartTest, TheDesktopProfileIsNoAndroidAndKeepsRunningOnBack) {
    start(960, 640, "desktop");
    EXPECT_FALSE(Constants::ANDROID);
    EXPECT_EQ(game::utils::DeviceType::getType(), "desktop");
    entry->main()->onKey({true, engine::KeyMap::ESCAPE, false, false, false});
    app->step(1.0 / 24);
    EXPECT_FALSE(app->quitRequested());
    // Runs after the key press, so reaching the scene shows that Escape did not interrupt the
    // start.
    ASSERT_TRUE(runToFirstScene());
}
