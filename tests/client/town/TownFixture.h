#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../shell/ShellFixture.h"
#include "client/Game.h"
#include "client/GameStartGoogle_En.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/HttpServerList.h"
#include "devserver/DevServer.h"
#include "engine/app/Application.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace towntest {

namespace fs = std::filesystem;

inline fs::path demoBundle() {
    return fs::path(GAME_BINARY_DIR) / "assets/data/data_google_en_2_0_9.dat";
}

// The edition headless against the embedded stand-in server, registered and played on to the town.
class Town : public ::testing::Test {
protected:
    void SetUp() override {
        shelltest::resetShell();
        for (const char* f : {"config.xml", "languagepack.xml"})
            fs::copy_file(
                fs::path(GAME_SOURCE_DIR) / "content/demo/other" / f, dir / "assets/other" / f,
                (fs::create_directories(dir / "assets/other"), fs::copy_options::overwrite_existing));
        fs::create_directories(dir / "assets/data");
        if (fs::exists(demoBundle()))
            fs::copy_file(demoBundle(), dir / "assets/data/data_google_en_2_0_9.dat");
        Game::firstScene = com::scene::SceneMgr::SceneClass::of<game::scene::LoginLoadingScene>();
    }
    void TearDown() override {
        game::net::GameSocket::instance()->close(true);
        entry.reset();
        app.reset();
        server.reset();
        sdk::AccountManager::reset();
        sdk::HttpServerList::list_server.clear();
        sdk::HttpServerList::list_login.reset();
        game::net::message::ConnectMessage::isAutoLogin = false;
        com::langue::Langue::reset();
        game::data::DataDecompress::resetTables();
        shelltest::resetShell();
    }
    void start() {
        engine::Application::Options o;
        o.headless = true;
        o.width = 960;
        o.height = 640;
        o.profile = "android";
        app = std::make_unique<engine::Application>(o);
        app->device().setAssetFolder((dir / "assets").string());
        app->device().setStorageFolder((dir / "storage").string());
        app->device().setNetworkAvailable(true);
        server = std::make_unique<devserver::DevServer>(app->ioLoop(), serverSettings);
        GameStartGoogle_En::settings = server->clientSettings().shared;
        com::net::SettingsFile::active = server->clientSettings().shared;
        entry = std::make_unique<GameStartGoogle_En>(*app);
        entry->addedToStage();
    }
    bool runUntil(const std::function<bool()>& done, double seconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            frame();
        }
        return true;
    }
    void frame() {
        app->step(1.0 / 24);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Launch, registration of a new account and retrieve-all, up to the town.
    bool toTown(const std::string& account = "town@mail.com") {
        using game::view::login::SelectServerDlg;
        using game::view::login::UserRegisterDlg;
        start();
        auto mgr = com::dialog::DialogMgr::instance();
        if (!runUntil(
                [&] { return mgr->getDlg<SelectServerDlg>() && mgr->getDlg<SelectServerDlg>()->cur_server; }))
            return false;
        mgr->getDlg<SelectServerDlg>()->onRegisterButton();
        if (!runUntil([&] { return mgr->getDlg<UserRegisterDlg>() != nullptr; })) return false;
        auto reg = mgr->getDlg<UserRegisterDlg>();
        reg->input_user->setText(account);
        reg->input_pwd1->setText("secret1");
        reg->input_pwd2->setText("secret1");
        reg->submit();
        return runUntil([&] { return town() != nullptr; });
    }
    std::shared_ptr<game::view::city::CityFace> town() {
        return std::dynamic_pointer_cast<game::view::city::CityFace>(
            com::scene::SceneMgr::instance()->getCurScene());
    }
    // A tap through the stage's hit test at the centre of the object.
    void tap(const engine::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tapAt(float x, float y) {
        app->stage().processTouch(engine::TouchPhase::Began, x, y);
        app->stage().processTouch(engine::TouchPhase::Ended, x, y);
        frame();
    }
    std::string tipText() const {
        auto tip = com::utils::RollTips::tips();
        return tip && tip->parent() ? tip->textField()->text() : std::string();
    }
    void shot(const std::string& file) {
        const auto path = fs::path(GAME_BINARY_DIR) / file;
        app->screenshot(path.string());
        EXPECT_GT(fs::file_size(path), 1000u) << file;
    }

    shelltest::TempDir dir;
    devserver::DevSettings serverSettings;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<GameStartGoogle_En> entry;
};

}  // namespace towntest
