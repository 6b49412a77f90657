/*
 * Covers what the shell does when the application reports something, and how a login session is
 * kept. The first fixture starts the edition headless and replaces static hooks with lambdas that
 * count, then sends activation, keys, exit and touches. The second needs no edition: it runs the
 * session client on a bare loop against a local server, with a clock the test can move. Requests
 * there advance only while pollUntil drives the loop.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "client/GameStartGoogle_En.h"
#include "client/Main.h"
#include "client/com/langue/Langue.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/DAndroidHttpServer.h"
#include "engine/app/Application.h"
#include "engine/display/Quad.h"
#include "engine/net/HttpClient.h"

#include <SDL2/SDL.h>

using namespace shelltest;

class HandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetShell();
        // Hooks are static and may refer to locals of the test that set them, so they are cleared
        // before an entry is made and again at the end.
        Main::hooks = {};
        engine::Application::Options o;
        o.headless = true;
        app = std::make_unique<engine::Application>(o);
        app->device().setStorageFolder((dir / "storage").string());
        app->device().setAssetFolder((dir / "assets").string());
        entry = std::make_unique<GameStartGoogle_En>(*app);
        entry->addedToStage();
    }
    void TearDown() override {
        entry.reset();
        app.reset();
        Main::hooks = {};
        resetShell();
    }
    TempDir dir;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<GameStartGoogle_En> entry;
};

TEST_F(HandlersTest, ActivationPingsOutsideTheLoginSceneAndShowsACreditedPurchaseOnce) {
    int pings = 0;
    bool credited = true;
    std::vector<std::string> messages;
    Main::hooks.ping = [&] { ++pings; };
    // Returns true once and false from then on, like a purchase that is taken when read; the
    // second activation therefore adds no message.
    Main::hooks.takeBuyDiamondSuccess = [&] { return std::exchange(credited, false); };
    Main::hooks.showMessage = [&](const std::string& text) { messages.push_back(text); };
    // The login scene opens the server list, whose texts come from the language pack.
    com::langue::Langue::initFromText("<langue/>");
    auto scenes = com::scene::SceneMgr::instance();
    scenes->changeScene<game::scene::LoginScene>();

    // Deactivating first gives the activation something to restore: the view runtime and the wake
    // lock are both off at this point.
    app->deactivate();
    EXPECT_FALSE(com::view::ViewRuntime::started);
    EXPECT_FALSE(app->device().keepAwake());
    app->activate();
    EXPECT_TRUE(com::view::ViewRuntime::started);
    EXPECT_TRUE(app->device().keepAwake());
    // Only the ping depends on the scene. The purchase message appears in the login scene as well.
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(messages.size(), 1u);
    scenes->changeScene<game::scene::LoginLoadingScene>();
    app->deactivate();
    app->activate();
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(HandlersTest, CtrlEStartsTheOrbTestWhateverTheBuildAndShift) {
    int runs = 0;
    Main::hooks.goodsAutoTest = [&] { ++runs; };
    // Ctrl alone and Ctrl with Shift each start a run and the bare key does not, which makes two
    // runs out of three events.
    for (Uint16 mod : {Uint16(KMOD_LCTRL), Uint16(KMOD_LCTRL | KMOD_LSHIFT), Uint16(KMOD_NONE)}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_e;
        e.key.keysym.mod = mod;
        app->handleEvent(e);
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(HandlersTest, ExitStoresTheReadMailList) {
    int saves = 0;
    game::utils::LocalShareManager::saveMailList = [&] { ++saves; };
    app->quit();
    // Gives the exit handling a frame to run in before the count is read.
    app->step(1.0 / 24);
    // Static and bound to a local counter, so it is cleared before anything later can call it.
    game::utils::LocalShareManager::saveMailList = nullptr;
    EXPECT_EQ(saves, 1);
}

TEST_F(HandlersTest, AThrowingTouchHandlerLeavesTheAppRunning) {
    // Placed at the origin with a side of 100, so the clicks at (10, 10) hit it.
    auto button = std::make_shared<engine::Quad>(100, 100);
    int touches = 0;
    button->addEventListener("touch", [&](engine::Event&) {
        ++touches;
        throw std::runtime_error("handler failed");
    });
    app->stage().addChild(button);
    std::vector<std::string> errors;
    auto c = app->onError.add([&](const std::string& e) { errors.push_back(e); });
    // The second round is the real check: touches must still arrive after the first exception was
    // caught and reported.
    for (int i = 0; i < 2; ++i) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 10;
        e.button.y = 10;
        // SDL copies the event into its queue, so the same struct can be turned into the release
        // and pushed again with its button and position kept.
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
        app->step(1.0 / 24);
    }
    // A lower bound, since a press and a release may each call the listener.
    EXPECT_GE(touches, 2);
    EXPECT_FALSE(errors.empty());
    EXPECT_FALSE(app->quitRequested());
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetShell();
        game::utils::ConverURL::storageFolder = dir.path();
        game::utils::LoaderManger::setHttp(engine::HttpClient::create(loop));
        sdk::DAndroidHttpServer::server_url = http.base() + "account/";
        // Reads the member at each call, so a test moves the clock just by changing nowMs.
        sdk::DAndroidHttpServer::now = [this] { return nowMs; };
        http.server().Get("/account/get_session_id.php",
                          [this](const httplib::Request&, httplib::Response& res) {
                              ++hits;
                              // The garbage flag wins over the fail flag; with neither set, the
                              // reply holds a session.
                              res.set_content(garbage ? "<html>502 Bad Gateway</html>"
                                              : fail  ? R"({"error":"busy"})"
                                                      : R"({"session_id":"fresh"})",
                                              "application/json");
                          });
        // Drops an instance left by an earlier test, so the next getInstance() starts with no
        // session and a fresh request count.
        com::singleton::Singleton::remove<sdk::DAndroidHttpServer>();
    }
    void TearDown() override {
        sdk::DAndroidHttpServer::now = nullptr;
        com::singleton::Singleton::remove<sdk::DAndroidHttpServer>();
        resetShell();
    }
    // Saves a session as if it had been stored ageMs milliseconds before the fixture's present
    // moment.
    void store(double ageMs) {
        auto v = engine::Value::object();
        v["session_id"] = "kept";
        v["time"] = nowMs - ageMs;
        game::utils::LocalShareManager::getInstance()->save(game::utils::LocalShareManager::SESSION, v);
    }
    TempDir dir;
    engine::IoLoop loop;
    HttpServer http;
    // Atomic because the server's handler touches these three without a lock while the test body
    // reads or sets them.
    std::atomic<int> hits{0};
    std::atomic<bool> fail{false};
    std::atomic<bool> garbage{false};
    double nowMs = 1.8e12;
};

TEST_F(SessionTest, ASessionYoungerThanFiveHoursIsReused) {
    auto s = sdk::DAndroidHttpServer::getInstance();
    // 299 minutes are 17,940,000 ms, one minute short of the 18,000,000 ms limit.
    store((4 * 60 + 59) * 60 * 1000.0);
    s->getSession();
    EXPECT_EQ(s->session_id, "kept");
    EXPECT_EQ(hits, 0);

    // Exactly five hours already counts as too old, so the limit itself is not reusable. The reply
    // then replaces the stored id and its time.
    store(5 * 3600 * 1000.0);
    s->getSession();
    ASSERT_TRUE(pollUntil(loop, [&] { return s->session_id == "fresh"; }));
    const auto kept =
        game::utils::LocalShareManager::getInstance()->get(game::utils::LocalShareManager::SESSION);
    EXPECT_EQ(kept["session_id"].asString(), "fresh");
    EXPECT_DOUBLE_EQ(kept["time"].asDouble(), nowMs);
}

// The stored moment is that of the request, not of its reply.
TEST_F(SessionTest, TheStoredSessionCarriesTheMomentOfItsRequest) {
    auto s = sdk::DAndroidHttpServer::getInstance();
    s->getSession();
    // Copied before the clock moves, as the comparison needs the time of the request.
    const double asked = nowMs;
    nowMs += 60 * 1000;  // the reply comes a minute later
    ASSERT_TRUE(pollUntil(loop, [&] { return s->session_id == "fresh"; }));
    const auto kept =
        game::utils::LocalShareManager::getInstance()->get(game::utils::LocalShareManager::SESSION);
    EXPECT_DOUBLE_EQ(kept["time"].asDouble(), asked);
}

// A reply that is not JSON ends the handling: it is not asked again, there is no session, and nothing of
// the parser's words reaches the player.
TEST_F(SessionTest, AReplyThatIsNotJsonEndsTheHandlingWithoutATip) {
    engine::Application::Options o;
    o.headless = true;
    engine::Application app(o);
    // Gives a tip a stage to appear on; without one, its absence would say nothing about the reply
    // handling.
    com::view::ViewRuntime::attach(&app.juggler(), &app.stage());
    garbage = true;
    auto s = sdk::DAndroidHttpServer::getInstance();
    s->getSession();
    ASSERT_TRUE(pollUntil(loop, [&] { return hits >= 1; }));
    // The condition never comes true, so this just keeps the loop running long enough for an
    // unwanted repeat to show up in the hit count.
    pollUntil(
        loop, [] { return false; }, 200);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(s->session_id.empty());
    auto tip = com::utils::RollTips::tips();
    // A tip object may exist without being shown; it counts only when it has a parent.
    EXPECT_FALSE(tip && tip->parent()) << tip->textField()->text();
    // The runtime was given this local application's juggler and stage, which end with the test.
    com::view::ViewRuntime::detach();
}

TEST_F(SessionTest, AnErrorReplyIsAskedAgainAtMostThreeTimes) {
    fail = true;
    auto s = sdk::DAndroidHttpServer::getInstance();
    s->getSession();
    ASSERT_TRUE(pollUntil(loop, [&] { return hits >= 4; }));
    pollUntil(
        loop, [] { return false; }, 200);
    EXPECT_EQ(hits, 4);  // the first request and three more
    EXPECT_EQ(s->session_count, 4);
    EXPECT_TRUE(s->session_id.empty());
    // Only a "Session expired" reply resets the count: a later ask is sent once and not repeated.
    s->getSession();
    pollUntil(
        loop, [] { return false; }, 200);
    // With the count already at 4, the later ask adds one request and no repeats: 4 + 1 = 5.
    EXPECT_EQ(hits, 5);
}
