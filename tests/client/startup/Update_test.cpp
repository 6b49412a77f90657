/*
 * Tests the way update progress takes from the native side to the screen. Status strings enter
 * through onStatus of the proxy, which turns them into UpdateExtensionEvents, and the update scene
 * works out its percentage, bar and rate from them. The proxy, the native call and the scene's
 * hooks are static, so tests reset them at the end.
 */
#include "StartupFixture.h"
#include "client/com/test/ane/tarnwick/platform/FeskoAne.h"
#include "client/com/test/ane/tarnwick/platform/UpdateExtensionEvent.h"
#include "client/game/scene/UpdateGameScene.h"

using namespace startup_test;
using com::test::ane::tarnwick::platform::FeskoAne;
using com::test::ane::tarnwick::platform::UpdateExtensionEvent;
using game::scene::UpdateGameScene;

TEST(UpdateExtension, StatusesBecomeEvents) {
    FeskoAne::reset();
    auto proxy = FeskoAne::testProxy();
    std::vector<std::tuple<std::string, bool, int, unsigned>> got;
    auto record = [&](engine::Event& e) {
        // Read through a copy, which carries the type and the three fields.
        auto u = dynamic_cast<UpdateExtensionEvent&>(e).clone();
        got.emplace_back(u->type(), u->updateFlag, u->prossId, u->cuontLength);
    };
    auto a = proxy->addEventListener(UpdateExtensionEvent::UPDATE_RECEIVED, record);
    auto b = proxy->addEventListener(UpdateExtensionEvent::UPDATE_CUONT_RECEIVED, record);
    // The first part of the status picks the event: UpdateFial sets the flag, with or without text
    // after it, and Started leaves it false.
    proxy->onStatus("com.fesko.test.ane.func", "UpdateFial&disk full");
    proxy->onStatus("com.fesko.test.ane.func", "Started");
    proxy->onStatus("com.fesko.test.ane.func.UpdateManager", "UpdatePross&1024&4096");
    // With the total missing, the event is still sent but both numbers are 0, not 1024 and 0.
    proxy->onStatus("com.fesko.test.ane.func.UpdateManager", "UpdatePross&1024");
    // A code the proxy does not know gives no event, hence four entries from five calls.
    proxy->onStatus("some.other.code", "UpdateFial");
    using T = std::tuple<std::string, bool, int, unsigned>;
    EXPECT_EQ(got, (std::vector<T>{T{UpdateExtensionEvent::UPDATE_RECEIVED, true, 0, 0},
                                   T{UpdateExtensionEvent::UPDATE_RECEIVED, false, 0, 0},
                                   T{UpdateExtensionEvent::UPDATE_CUONT_RECEIVED, false, 1024, 4096},
                                   T{UpdateExtensionEvent::UPDATE_CUONT_RECEIVED, false, 0, 0}}));
    proxy->dispose();
    EXPECT_THROW(proxy->extension(), engine::Error);
    FeskoAne::reset();
}

TEST_F(Startup, UpdateSceneCallsInitAndFollowsTheProgress) {
    FeskoAne::reset();
    std::vector<std::vector<std::string>> calls;
    // Records a native call as one flat list, the function name first and its arguments after it.
    FeskoAne::nativeCall = [&](const std::string& f, const std::vector<std::string>& args) {
        std::vector<std::string> c{f};
        c.insert(c.end(), args.begin(), args.end());
        calls.push_back(c);
    };
    double now = 5000;
    UpdateGameScene::hooks.onWifi = [] { return true; };
    UpdateGameScene::hooks.networkAvailable = [] { return true; };
    UpdateGameScene::hooks.now = [&] { return now; };
    auto scene = com::view::Clickable::create<UpdateGameScene>();
    scene->setData(std::string("http://cdn.example/pkg/game-2.1.apk"));
    app().stage().addChild(scene);
    ASSERT_EQ(calls.size(), 1u);
    // Putting the scene on the stage starts the download with the address and the part after its
    // last slash as file name; an address that ends in a slash has an empty one.
    EXPECT_EQ(calls[0],
              (std::vector<std::string>{"INIT", "http://cdn.example/pkg/game-2.1.apk", "game-2.1.apk"}));
    EXPECT_EQ(UpdateGameScene::fileName("http://cdn.example/pkg/"), "");

    // 3670016 of 10485760 bytes is 35 percent, and the bar stands one hundredth lower. 3670016 /
    // 1024 gives 3584k, and dividing by 1024 again gives the 3.5M shown.
    FeskoAne::testProxy()->onStatus(UpdateExtensionEvent::UPDATE_CUONT_RECEIVED,
                                    "UpdatePross&3670016&10485760");
    EXPECT_EQ(scene->ratio(), 35);
    EXPECT_DOUBLE_EQ(scene->barPosition(), 0.34);
    EXPECT_EQ(scene->currK(), 3584);
    EXPECT_NE(scene->text().find("3.5M/10.0M  3584k/bs"), std::string::npos) << scene->text();
    // Half a second later 10000 more bytes have come, but the rate shown is held at 3584 and the
    // share is still 35 in whole percent.
    now += 500;
    FeskoAne::testProxy()->onStatus(UpdateExtensionEvent::UPDATE_CUONT_RECEIVED,
                                    "UpdatePross&3680016&10485760");
    EXPECT_DOUBLE_EQ(scene->barPosition(), 0.34);
    EXPECT_EQ(scene->currK(), 3584);
    scene->removeFromParent(true);
    // The hooks and the native call refer to locals of this test, so they are cleared before it
    // returns.
    UpdateGameScene::hooks = {};
    FeskoAne::nativeCall = nullptr;
    FeskoAne::reset();
}
