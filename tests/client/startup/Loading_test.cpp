/*
 * Drives the loading scenes frame by frame over a small asset tree written to a temporary folder,
 * and checks the registration dialog's messages as its fields change. The fixture clears static
 * settings, points the asset and storage folders into that tree and gives the scene and dialog
 * managers a layer each. A test adjusts files, hooks or Config first, since start() enters the
 * scene at once, and then steps frames until a condition holds. Outcomes are read from the scene's
 * text, ratio and stoppedAt(), and from static state such as Langue and AccountManager. That state
 * outlives a test, so TearDown puts much of it back.
 */
#include "StartupFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/data/BundleWriter.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/data/Val.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/sdk/AccountManager.h"
#include "engine/codec/Md5.h"
#include "engine/display/Image.h"
#include "engine/ui/TextInput.h"

using namespace startup_test;
using game::common::Config;
using game::scene::LoginLoadingScene;
using game::utils::ConverURL;
namespace fs = std::filesystem;

namespace {

// isAutoLogin and isNewPass are the two values the first test looks for in Config once loading is
// done.
const char* kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<config><isAutoLogin>true</isAutoLogin><isWarPass>false</isWarPass><isNewPass>true</isNewPass>
<checkUpdate>false</checkUpdate><device_bar>false</device_bar></config>)";

}  // namespace

// A packaged asset tree made by the test, a storage folder and the scene and panel layers.
class Loading : public Startup {
protected:
    void SetUp() override {
        Startup::SetUp();
        shelltest::resetShell();
        game::utils::LoaderManger::setHttp(engine::HttpClient::create(app().ioLoop()));
        ConverURL::assetFolder = dir / "assets";
        ConverURL::storageFolder = dir / "storage";
        game::manager::AssetMgr::attach(&app().ioLoop());
        // Names the bundle the scene asks for, so it must match the data_test.dat file written
        // below.
        Config::data_version = "data_test";
        Config::Device_Lan = "en";
        // The update test sets this to "game.swf"; clearing it keeps that value out of a test that
        // follows in the same process.
        Config::swf_type.clear();
        // Starts as the opposite of the value in kConfig, so a true after loading shows that
        // config.xml was read.
        Config::isAutoLogin = false;
        game::common::Constants::WINDOWS = false;
        sdk::AccountManager::reset();
        sdk::AccountManager::curr_device_class = "DGoogleENDevice";
        // With the texts dropped, isInited() tells whether the scene itself got as far as loading
        // them.
        com::langue::Langue::reset();
        LoginLoadingScene::hooks = {};
        // Reads the member at call time, so a test can still change it after SetUp. The hook holds
        // the fixture's address, which is why TearDown clears it.
        LoginLoadingScene::hooks.networkAvailable = [this] { return network; };
        LoginLoadingScene::hooks.onWifi = [] { return true; };
        game::data::DataDecompress::ShopDataType = "diamond_shop";
        for (const char* folder : {"font", "audio", "loginUi", "ui"})
            fs::create_directories(dir / "assets" / folder);
        shelltest::writeFile(dir / "assets/other/config.xml", kConfig);
        shelltest::writeFile(dir / "assets/other/languagepack.xml", kPack);
        // A well-formed bundle written from an empty argument is enough for the scene to run to
        // "done"; the damaged-bundle test overwrites this file.
        auto bundle = game::data::BundleWriter::write({});
        shelltest::writeFile(dir / "assets/data/data_test.dat", std::string(bundle.begin(), bundle.end()));
        scenes = std::make_shared<engine::Sprite>();
        panels = std::make_shared<engine::Sprite>();
        app().stage().addChild(scenes);
        app().stage().addChild(panels);
        com::scene::SceneMgr::instance()->init(scenes);
        com::dialog::DialogMgr::instance()->init(panels);
    }
    // Dialogs close while their manager and the stage still exist; then the managers go, and the
    // base is torn down last. Removing the managers keeps them from carrying this test's layers
    // into the next one.
    void TearDown() override {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        com::singleton::Singleton::remove<com::scene::SceneMgr>();
        com::singleton::Singleton::remove<com::dialog::DialogMgr>();
        sdk::AccountManager::reset();
        LoginLoadingScene::hooks = {};
        Startup::TearDown();
        shelltest::resetShell();
        // A test can end with no texts loaded, as the network test does, so the shared pack is put
        // back for whatever runs next.
        com::langue::Langue::initFromText(kPack);
    }
    // Gives null when the current scene is of another type, hence the ASSERT_TRUE in the first
    // test. The returned pointer shares ownership, so a test can still read the scene after the
    // login scene has replaced it.
    std::shared_ptr<LoginLoadingScene> start() {
        com::scene::SceneMgr::instance()->changeScene<LoginLoadingScene>();
        return std::dynamic_pointer_cast<LoginLoadingScene>(com::scene::SceneMgr::instance()->getCurScene());
    }
    // Steps frames (polling sockets and the asset loader) until done or the deadline.
    bool run(const std::function<bool()>& done, int frames = 240) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default of 240 frames is 10 seconds of application time, but only about half a second of
        // sleeping.
        for (int i = 0; i < frames && !done(); ++i) {
            app().step(1.0 / 24);
            // Gives sockets and other threads real time to make progress between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Counts a condition met by the very last step. It also means done() runs again after it
        // has succeeded, so a callback with side effects must bear repeated calls.
        return done();
    }
    bool isScene(const std::string& name) const {
        auto s = com::scene::SceneMgr::instance()->getCurScene();
        return s && s->name() == name;
    }

    shelltest::TempDir dir;
    // Set it to false before start(); the scene asks for it through the hook.
    bool network = true;
    engine::Ptr<engine::Sprite> scenes, panels;
};

TEST_F(Loading, LoadsTheStartupAssetsThenTextsBundleAdapterAndConfigurationThenTheLoginScene) {
    EXPECT_EQ(
        LoginLoadingScene::assetPaths(),
        (std::vector<std::string>{"font/", "data/data_test.dat", "audio/", "other", "loginUi/", "ui/"}));
    auto scene = start();
    ASSERT_TRUE(scene);
    std::vector<std::string> texts;
    ASSERT_TRUE(run([&] {
        // Keeps a text only when it differs from the last one kept, so repeated calls with an
        // unchanged text add nothing. Once another scene is current, nothing more is collected.
        if (isScene("LoginLoadingScene") && !scene->text().empty() &&
            (texts.empty() || texts.back() != scene->text()))
            texts.push_back(scene->text());
        return isScene("LoginScene");
    }));
    EXPECT_EQ(scene->stoppedAt(), "done");
    ASSERT_FALSE(texts.empty());
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the text open.
    EXPECT_EQ(texts.front().rfind(game::data::Val::getlange("loader", "en") + " ", 0), 0u) << texts.front();
    EXPECT_EQ(scene->ratio(), 100);
    // The bar stays one step behind the number: ratio 100 goes with 0.99 here, and ratio 1 with 0
    // in the GameLoadingScene test.
    EXPECT_DOUBLE_EQ(scene->barPosition(), 0.99);
    EXPECT_TRUE(com::langue::Langue::isInited());
    EXPECT_EQ(com::langue::Langue::getLangue("connect"), "Connecting");
    EXPECT_TRUE(Config::isAutoLogin);
    EXPECT_TRUE(Config::isNewPass);
    ASSERT_TRUE(sdk::AccountManager::device());
    EXPECT_EQ(sdk::AccountManager::createTag("12").rfind("12-", 0), 0u);
    EXPECT_TRUE(scene->isDisposed());
}

TEST_F(Loading, ADamagedBundleShowsAnErrorAndStops) {
    shelltest::writeFile(dir / "assets/data/data_test.dat", "this is not a zlib stream");
    auto scene = start();
    ASSERT_TRUE(run([&] { return !scene->stoppedAt().empty(); }));
    // Another 24 frames, one second of application time, show that the scene stays stopped instead
    // of moving on late.
    for (int i = 0; i < 24; ++i) app().step(1.0 / 24);
    EXPECT_EQ(scene->stoppedAt(), "decode");
    EXPECT_TRUE(isScene("LoginLoadingScene"));
    EXPECT_NE(scene->text().find("cannot be read"), std::string::npos) << scene->text();
    // SetUp's reset left no device, so its absence shows that the adapter step after decoding was
    // not reached.
    EXPECT_FALSE(sdk::AccountManager::device());
}

TEST_F(Loading, WithoutNetworkItStopsAtTheNetworkText) {
    network = false;
    auto scene = start();
    for (int i = 0; i < 24; ++i) app().step(1.0 / 24);
    EXPECT_EQ(scene->stoppedAt(), "network");
    EXPECT_EQ(scene->text(), game::data::Val::getlange("NET_CONNECT_ERROR", "en"));
    // The stop comes before the language pack is read.
    EXPECT_FALSE(com::langue::Langue::isInited());
}

TEST_F(Loading, UpdateDownloadsChangedFilesAndStopsWhenTheMainModuleChanged) {
    shelltest::writeFile(dir / "assets/ui/same.txt", "unchanged");
    shelltest::writeFile(dir / "assets/ui/upper.txt", "x");
    // The digest of "x" contains letters, so its upper-case form differs as text. The file is
    // expected in the download list although its bytes match, which pins a case-sensitive
    // comparison.
    std::string upperMd5 = engine::Md5::hex(std::string_view("x"));
    for (auto& c : upperMd5) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string sameMd5 = engine::Md5::hex(std::string_view("unchanged"));
    std::vector<std::string> fetched;
    // The handler runs on the HTTP server's threads, so appending to the list needs a lock.
    std::mutex mutex;
    web.server().Get("/update/(.*)", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        fetched.push_back(req.matches[1]);
        res.set_content("new bytes of " + std::string(req.matches[1]), "application/octet-stream");
    });
    // Names the main module; as the list below gives a digest for it and the tree has no such
    // file, it is fetched and the scene ends at "restart".
    Config::swf_type = "game.swf";
    ConverURL::down_url = web.base() + "update/";
    // Usable entries are a path and a digest parted by one space. The path with "..", the line of
    // three words and the empty line must not reach the download list, and the unchanged file
    // needs no fetch.
    ConverURL::down_list = {"game.swf 0123456789abcdef0123456789abcdef",
                            "ui/same.txt " + sameMd5,
                            "ui/upper.txt " + upperMd5,
                            "../evil.txt 0123",
                            "three parts here",
                            ""};
    auto scene = start();
    ASSERT_TRUE(run([&] { return scene->stoppedAt() == "restart"; }));
    EXPECT_EQ(scene->downloadList(), (std::vector<std::string>{"game.swf", "ui/upper.txt", "update.txt"}));
    // Equal order as well as equal content: requests arrive in list order, with update.txt last.
    EXPECT_EQ(fetched, scene->downloadList());
    EXPECT_EQ(shelltest::readFile(dir / "storage/game.swf"), "new bytes of game.swf");
    EXPECT_TRUE(fs::exists(dir / "storage/update.txt"));
    // This is where "../evil.txt" would land if it were joined to the storage folder.
    EXPECT_FALSE(fs::exists(dir / "evil.txt"));
    // The key is the bare file name, without the "ui/" folder.
    EXPECT_EQ(ConverURL::update_dic.count("upper.txt"), 1u);
    EXPECT_EQ(scene->text(), game::data::Val::getlange("close_app", "en"));
    EXPECT_FALSE(com::langue::Langue::isInited());
    EXPECT_TRUE(isScene("LoginLoadingScene"));
}

TEST_F(Loading, GameLoadingRecordsRecentServersOnlyWhenTheListWasBuiltAndStartsAtOnePercent) {
    com::langue::Langue::initFromText(kPack);
    auto store = game::utils::LocalShareManager::getInstance();
    // A list from an earlier session, holding id 9. With list_login unset, entering the scene must
    // leave it alone.
    store->save(game::utils::LocalShareManager::SERVER, engine::Value::array({engine::Value(9)}));
    sdk::HttpServerList::list_login.reset();
    com::scene::SceneMgr::instance()->changeScene<game::scene::GameLoadingScene>();
    auto scene = std::dynamic_pointer_cast<game::scene::GameLoadingScene>(
        com::scene::SceneMgr::instance()->getCurScene());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->ratio(), 1);
    EXPECT_DOUBLE_EQ(scene->barPosition(), 0);
    EXPECT_EQ(scene->text(), "Loading 1 %");
    engine::Value kept = store->get(game::utils::LocalShareManager::SERVER);
    ASSERT_TRUE(kept.isArray());
    EXPECT_EQ(kept.asArray().dense.at(0).asInt(), 9);

    sdk::HttpServerList::list_server = sdk::HttpServerList::parseServerList("A|3|h|1|2|\nB|5|h|1|2|");
    // Deliberately not the order of list_server: the saved ids must come out as 5, 3, following
    // list_login.
    sdk::HttpServerList::list_login = std::vector<sdk::HttpServerList::Server>{
        sdk::HttpServerList::findServer(5), sdk::HttpServerList::findServer(3)};
    // Leaves the game loading scene so that the next change enters it afresh with the lists now
    // filled.
    com::scene::SceneMgr::instance()->changeScene<LoginLoadingScene>();
    com::scene::SceneMgr::instance()->changeScene<game::scene::GameLoadingScene>();
    kept = store->get(game::utils::LocalShareManager::SERVER);
    ASSERT_TRUE(kept.isArray());
    ASSERT_EQ(kept.asArray().dense.size(), 2u);
    EXPECT_EQ(kept.asArray().dense[0].asInt(), 5);
    EXPECT_EQ(kept.asArray().dense[1].asInt(), 3);
    sdk::HttpServerList::list_login.reset();
    sdk::HttpServerList::list_server.clear();
}

TEST_F(Loading, RegistrationDialogChecksAsThePlayerTypes) {
    com::langue::Langue::initFromText(kPack);
    game::view::login::UserRegisterDlg::isDebugRuntime = [] { return false; };
    Config::device = "a_gen";
    auto dlg = com::dialog::DialogMgr::instance()->open<game::view::login::UserRegisterDlg>();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->input_user->text(), "E-mail address");
    // The placeholder stays readable; masking starts once a real password is typed, as checked
    // further down.
    EXPECT_FALSE(dlg->input_pwd1->displayAsPassword());
    EXPECT_FALSE(dlg->tag0->visible());
    EXPECT_FALSE(dlg->canRegister);
    // The first check runs on showing; a mark shows once its field leaves the placeholder.
    EXPECT_EQ(dlg->txt_error->text(), "Enter a user name    Enter a password");
    dlg->input_user->setFocus();
    EXPECT_EQ(dlg->input_user->text(), "");
    // The empty user field fails the length rule, and the mail rule's message replaces it.
    EXPECT_EQ(dlg->txt_error->text(), "Not an e-mail address");
    EXPECT_TRUE(dlg->tag0->visible());
    EXPECT_FALSE(dlg->tag1->visible());
    dlg->input_user->setText("me@mail.com");
    // The address now passes, but the password fields still hold their placeholders, so the
    // combined message returns.
    EXPECT_EQ(dlg->txt_error->text(), "Enter a user name    Enter a password");
    dlg->input_pwd1->setFocus();
    EXPECT_EQ(dlg->input_pwd1->text(), "");
    dlg->input_pwd1->setText("secret1");
    EXPECT_TRUE(dlg->input_pwd1->displayAsPassword());
    EXPECT_TRUE(dlg->tag0->visible());
    // The second password field is still untouched, which counts as a mismatch with "secret1".
    EXPECT_EQ(dlg->txt_error->text(), "Passwords differ");
    dlg->submit();
    EXPECT_EQ(tipText(), "Passwords differ");

    dlg->input_pwd2->setFocus();
    dlg->input_pwd2->setText("secret1");
    EXPECT_TRUE(dlg->canRegister);
    EXPECT_EQ(dlg->txt_error->text(), "");
    dlg->input_user->setFocus();
    dlg->input_user->setText("");
    // Losing focus while empty brings the placeholder back, and that does not count as a user
    // name, so registration is barred again.
    dlg->input_user->clearFocus();
    EXPECT_EQ(dlg->input_user->text(), "E-mail address");
    EXPECT_FALSE(dlg->canRegister);
    game::view::login::UserRegisterDlg::isDebugRuntime = nullptr;
}
