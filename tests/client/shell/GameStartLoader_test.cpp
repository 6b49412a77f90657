/*
 * Runs the launcher against a local HTTP server and a temporary directory until it hands over to
 * the game module or reports a failure. A test writes the packaged update.txt, sets the server's
 * replies, calls run() and then reads the fixture's members and ConverURL's static tables. The
 * /check route answers the version check, and /upd/ serves the downloaded list and counts what is
 * asked for. The route handlers and hitsOf share members under one mutex.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "ShellFixture.h"
#include "client/GameStartLoader.h"
#include "engine/app/Application.h"
#include "engine/net/HttpClient.h"

using game::utils::ConverURL;
using namespace shelltest;

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetShell();
        engine::Application::Options o;
        o.headless = true;
        app = std::make_unique<engine::Application>(o);
        ConverURL::assetFolder = dir / "app";
        ConverURL::storageFolder = dir / "storage";
        fs::create_directories(dir / "storage");
        // The client is created on the application's own loop, which is why run() keeps stepping
        // the app while it waits for replies.
        game::utils::LoaderManger::setHttp(engine::HttpClient::create(app->ioLoop()));
        http.server().Get("/check", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            checkQuery = {req.get_param_value("p"), req.get_param_value("v"), req.get_param_value("a")};
            res.set_content(checkReply, "text/plain");
        });
        // The captured name is everything after /upd/, slashes included, so "ui/new.png" is one
        // key. A hit is counted before the lookup, so refused requests count as well.
        http.server().Get(R"(/upd/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            const std::string name = req.matches[1];
            ++hits[name];
            auto it = files.find(name);
            if (it == files.end()) {
                res.status = 500;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
    }
    // The loader was created on *app and so has to go first; the static shell state is reset last.
    void TearDown() override {
        loader.reset();
        app.reset();
        resetShell();
    }
    // A list holds the version on its first line, the check address on its second, and then one
    // path with a second field per line.
    void localList(const std::string& text) { writeFile(dir / "app/update.txt", text); }
    std::string checkLine() { return http.base() + "check\r\n"; }
    // Returns on handover, on failure or after ten seconds without telling which, so callers must
    // test handedOver() themselves. The short sleep leaves the server time to answer between
    // steps.
    void run() {
        GameStartLoader::Descriptor d;
        // The space and the ampersand reach /check intact only if the query value is encoded; a
        // bare "&" would cut the version off after "beta".
        d.versionNumber = "2.0.9 beta&1";
        loader = GameStartLoader::create(*app, d, [this](int v, const std::string& m) {
            handedVersion = v;
            module = m;
        });
        loader->start();
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!loader->handedOver() && loader->failure().empty() && std::chrono::steady_clock::now() < end) {
            app->step(1.0 / 24);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    int hitsOf(const std::string& name) {
        std::lock_guard lock(mutex);
        return hits[name];
    }

    TempDir dir;
    std::unique_ptr<engine::Application> app;
    HttpServer http;
    std::shared_ptr<GameStartLoader> loader;
    std::mutex mutex;
    std::string checkReply = "ok";
    std::vector<std::string> checkQuery;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
    int handedVersion = -1;
    std::string module;
};

TEST_F(LauncherTest, OkMapsTheLocalListIntoTheStorageFolder) {
    localList("3\r\n" + checkLine() +
              "ui/a.png 0123\r\n../up.png 00\r\nother/config.xml 4567\r\n/abs.png 00\r\n");
    run();
    ASSERT_TRUE(loader->handedOver()) << loader->failure();
    EXPECT_EQ(handedVersion, 3);
    EXPECT_EQ(module, "game");
    // The last value is the version from the local list's first line, while the middle one is the
    // descriptor's text after decoding.
    EXPECT_EQ(checkQuery, (std::vector<std::string>{"a_google", "2.0.9 beta&1", "3"}));
    // Of four entries two survive: "../up.png" climbs out of the folder and "/abs.png" is
    // absolute. The key is the bare file name, the value the full storage path.
    ASSERT_EQ(ConverURL::update_dic.size(), 2u);
    EXPECT_EQ(ConverURL::update_dic["a.png"], dir / "storage/ui/a.png");
    EXPECT_EQ(ConverURL::update_dic["config.xml"], dir / "storage/other/config.xml");
    EXPECT_TRUE(ConverURL::down_list.empty());
}

TEST_F(LauncherTest, AnUpdateHandsTheDownloadedListOverUnfilteredAndDownloadsNothing) {
    localList("2\r\n" + checkLine() + "ui/local.png 00\r\n");
    const std::string upper = "ui/new.png 22AF645D1859CB5CA6DA0C484F1F37EA";
    files["update.txt"] = "9\r\nunused\r\n" + upper + "\r\nthree part line\r\nui/gone.png 00\r\n";
    // The reply joins a command and a base address with a bar; the address becomes down_url, and
    // update.txt is fetched from below it.
    checkReply = "update_assets|" + http.base() + "upd/";
    run();
    ASSERT_TRUE(loader->handedOver()) << loader->failure();
    EXPECT_EQ(handedVersion, 9);
    EXPECT_EQ(ConverURL::down_url, http.base() + "upd/");
    EXPECT_EQ(ConverURL::down_list, (std::vector<std::string>{upper, "three part line", "ui/gone.png 00"}));
    EXPECT_TRUE(ConverURL::update_dic.empty());
    // The first loading scene downloads; the launcher fetched only the list.
    EXPECT_EQ(hitsOf("ui/new.png") + hitsOf("ui/gone.png"), 0);
    EXPECT_FALSE(fs::exists(dir / "storage/update.txt"));
}

TEST_F(LauncherTest, PathsOutsideTheStorageFolderAreLeftOutOfTheDownloadList) {
    localList("2\r\n" + checkLine());
    files["update.txt"] = "9\r\nx\r\nui/a.png 00\r\n../../outside.txt 00\r\n/abs.txt 00\r\n";
    checkReply = "update_assets|" + http.base() + "upd/";
    run();
    ASSERT_TRUE(loader->handedOver()) << loader->failure();
    // The filter looks at the path alone and drops the single entry, so the rest of the list still
    // goes through.
    EXPECT_EQ(ConverURL::down_list, (std::vector<std::string>{"ui/a.png 00"}));
}

TEST_F(LauncherTest, AnUnknownReplyEndsOnTheErrorScreen) {
    localList("2\r\n" + checkLine());
    checkReply = "close|maintenance until noon";
    run();
    EXPECT_FALSE(loader->handedOver());
    // The failure text carries the server's reply, so the player can see why the start stopped.
    EXPECT_NE(loader->failure().find("close|maintenance"), std::string::npos) << loader->failure();
}

TEST_F(LauncherTest, AFirstVersionListCleansOnlyListedFilesOnce) {
    // Version 1 in the packaged list sets off the cleaning. ui/a.png is named by this list and
    // ui/b.png only by the stored one, and both go; mine.txt is in neither and stays. The stored
    // list's version 5 is not handed over.
    localList("1\r\n" + checkLine() + "ui/a.png 00\r\n");
    writeFile(dir / "storage/update.txt", "5\r\nx\r\nui/b.png 00\r\n");
    writeFile(dir / "storage/ui/a.png", "a");
    writeFile(dir / "storage/ui/b.png", "b");
    writeFile(dir / "storage/mine.txt", "kept");
    run();
    ASSERT_TRUE(loader->handedOver()) << loader->failure();
    EXPECT_EQ(handedVersion, 1);
    EXPECT_FALSE(fs::exists(dir / "storage/update.txt"));
    EXPECT_FALSE(fs::exists(dir / "storage/ui/a.png"));
    EXPECT_FALSE(fs::exists(dir / "storage/ui/b.png"));
    EXPECT_EQ(readFile(dir / "storage/mine.txt"), "kept");
}

TEST_F(LauncherTest, OnADesktopTheListsAddressIsNotUsed) {
    game::utils::DeviceType::setDevice("Linux", 96, true);
    GameStartLoader::desktopCheckAddress = http.base() + "check";
    localList("2\r\nhttp://127.0.0.1:1/never\r\n");
    run();
    // Put back before the assertions, because a failing ASSERT leaves the test at once and the
    // static address would stay changed for later tests.
    GameStartLoader::desktopCheckAddress = "http://127.0.0.1:8180/mst/check_assets.php";
    ASSERT_TRUE(loader->handedOver()) << loader->failure();
    // The local list is still read on a desktop: its version 2 is sent, only its address is passed
    // over.
    EXPECT_EQ(checkQuery.at(2), "2");
}
